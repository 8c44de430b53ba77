#include "Prefs.h"

#include "../engine/Log.h"

namespace fc {

namespace {

std::shared_ptr<PrefStore>& current() {
    static std::shared_ptr<PrefStore> store;
    return store;
}

template <class T>
T read(const std::string& key, const T& def) {
    auto v = Prefs::store().get(key);
    if (!v) return def;
    if (const T* t = std::get_if<T>(&*v)) return *t;
    return def;  // a key holds one type; another type reads as the default
}

}  // namespace

void Prefs::use(std::shared_ptr<PrefStore> store) { current() = std::move(store); }

PrefStore& Prefs::store() {
    auto& s = current();
    if (!s) s = std::make_shared<MemoryPrefStore>();
    return *s;
}

int Prefs::getInt(const std::string& key, int def) { return read<int>(key, def); }
float Prefs::getFloat(const std::string& key, float def) { return read<float>(key, def); }
std::string Prefs::getString(const std::string& key, const std::string& def) { return read<std::string>(key, def); }

void Prefs::setInt(const std::string& key, int v) { store().set(key, PrefValue{v}); }
void Prefs::setFloat(const std::string& key, float v) { store().set(key, PrefValue{v}); }
void Prefs::setString(const std::string& key, const std::string& v) { store().set(key, PrefValue{v}); }

bool Prefs::hasKey(const std::string& key) { return store().get(key).has_value(); }
void Prefs::deleteKey(const std::string& key) { store().remove(key); }
void Prefs::deleteAll() { store().clear(); }
void Prefs::reportUndecodable(const std::string& key, const std::string& why) { store().reportUndecodable(key, why); }

void PrefStore::reportUndecodable(const std::string&, const std::string& why) { Log::warning(why); }

Prefs::Batch::Batch() {
    store();
    store_ = current();
    store_->beginBatch();
}

Prefs::Batch::~Batch() { store_->endBatch(); }

}  // namespace fc
