#include "Prefs.h"

#include <algorithm>

#include "../engine/Log.h"

namespace fc {

namespace {

std::shared_ptr<PrefStore>& current() {
    static std::shared_ptr<PrefStore> store;
    return store;
}

// The innermost open batch; each holds the one around it.
Prefs::Batch*& innermost() {
    static Prefs::Batch* batch = nullptr;
    return batch;
}

uint64_t& changes() {
    static uint64_t count = 1;
    return count;
}

// Counts a change once it is made, even when the store fails part way (what it then holds is not known).
struct Changing {
    Changing() = default;
    Changing(const Changing&) = delete;
    Changing& operator=(const Changing&) = delete;
    ~Changing() { ++changes(); }
};

template <class T>
T read(const std::string& key, const T& def) {
    auto v = Prefs::store().get(key);
    if (!v) return def;
    if (const T* t = std::get_if<T>(&*v)) return *t;
    return def;  // a key holds one type; another type reads as the default
}

}  // namespace

void Prefs::use(std::shared_ptr<PrefStore> store) {
    Changing c;
    current() = std::move(store);
}

uint64_t Prefs::changeCount() { return changes(); }

PrefStore& Prefs::store() {
    auto& s = current();
    if (!s) s = std::make_shared<MemoryPrefStore>();
    return *s;
}

int Prefs::getInt(const std::string& key, int def) { return read<int>(key, def); }
float Prefs::getFloat(const std::string& key, float def) { return read<float>(key, def); }
std::string Prefs::getString(const std::string& key, const std::string& def) { return read<std::string>(key, def); }

void Prefs::setInt(const std::string& key, int v) {
    Changing c;
    writing(key);
    store().set(key, PrefValue{v});
}
void Prefs::setFloat(const std::string& key, float v) {
    Changing c;
    writing(key);
    store().set(key, PrefValue{v});
}
void Prefs::setString(const std::string& key, const std::string& v) {
    Changing c;
    writing(key);
    store().set(key, PrefValue{v});
}

bool Prefs::hasKey(const std::string& key) { return store().get(key).has_value(); }
void Prefs::deleteKey(const std::string& key) {
    Changing c;
    writing(key);
    store().remove(key);
}
void Prefs::deleteAll() {
    Changing c;
    clearing();
    store().clear();
}
void Prefs::reportUndecodable(const std::string& key, const std::string& why) { store().reportUndecodable(key, why); }

void PrefStore::reportUndecodable(const std::string&, const std::string& why) { Log::warning(why); }

// The innermost open batch on the store in use keeps what a key held before its first write.
void Prefs::writing(const std::string& key) {
    for (Batch* b = innermost(); b; b = b->outer_)
        if (b->store_ == current()) {
            b->noteWrite(key);
            return;
        }
}

void Prefs::clearing() {
    for (Batch* b = innermost(); b; b = b->outer_)
        if (b->store_ == current()) {
            for (const std::string& key : b->store_->keys()) b->noteWrite(key);
            return;
        }
}

Prefs::Batch::Batch() {
    store();
    store_ = current();
    changesAtStart_ = changes();
    store_->beginBatch();
    outer_ = innermost();
    innermost() = this;
}

Prefs::Batch::~Batch() {
    if (!open_) return;
    try {
        end(false);
    } catch (...) {  // often left while an exception unwinds: a second one would end the game
    }
}

void Prefs::Batch::commit() {
    if (open_) end(true);
}

void Prefs::Batch::noteWrite(const std::string& key) {
    if (std::any_of(before_.begin(), before_.end(), [&key](const auto& b) { return b.first == key; })) return;
    before_.emplace_back(key, store_->get(key));
}

void Prefs::Batch::end(bool keep) {
    open_ = false;
    // Out of the chain first: the writes that put keys back are not writes of any batch.
    if (innermost() == this) {
        innermost() = outer_;
    } else {
        for (Batch* b = innermost(); b; b = b->outer_)
            if (b->outer_ == this) b->outer_ = outer_;
    }
    Batch* around = nullptr;  // the open batch on the same store that these writes now belong to
    for (Batch* b = outer_; b && !around; b = b->outer_)
        if (b->store_ == store_) around = b;
    if (!keep) {
        // Within the store's batch, so that what is put back reaches the disk in the same one transaction.
        for (auto it = before_.rbegin(); it != before_.rend(); ++it) {
            try {
                if (it->second)
                    store_->set(it->first, *it->second);
                else
                    store_->remove(it->first);
            } catch (...) {  // a key the store cannot take back keeps what it holds; the others still go back
            }
        }
    } else if (around) {
        for (auto& kept : before_)
            if (std::none_of(around->before_.begin(), around->before_.end(),
                             [&kept](const auto& b) { return b.first == kept.first; }))
                around->before_.push_back(std::move(kept));
    }
    before_.clear();
    // A batch that wrote may have put keys back, or failed part way; one that wrote nothing changes nothing.
    const bool wrote = changes() != changesAtStart_;
    store_->endBatch();
    if (wrote) ++changes();
}

}  // namespace fc
