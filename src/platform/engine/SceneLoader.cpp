#include "SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../prefs/Prefs.h"
#include "Engine.h"
#include "GameObject.h"
#include "Registry.h"
#include "Resources.h"

namespace fc {

using json = nlohmann::json;

struct SceneLoader::Document {
    std::string file;
    json root;
    std::string text;              // a scene's file as read, to tell an edited file from the cached one
    mutable bool checked = false;  // a cached template does not change: one check is enough
};

namespace {

int gBuilding = 0;
std::map<std::string, std::shared_ptr<const SceneLoader::Document>> gTemplates;
std::map<std::string, std::shared_ptr<const SceneLoader::Document>> gScenes;

struct BuildGuard {
    BuildGuard() { ++gBuilding; }
    ~BuildGuard() { --gBuilding; }
};

[[noreturn]] void fail(const std::string& file, const std::string& what) { throw SceneError(file + ": " + what); }

std::filesystem::path assets() { return std::filesystem::path(Engine::get().assetsDir()); }

std::string readText(const std::filesystem::path& p, const std::string& shown) {
    std::ifstream in(p, std::ios::binary);
    if (!in) fail(shown, "no such file");
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::shared_ptr<SceneLoader::Document> parseText(std::string text, const std::string& shown) {
    auto doc = std::make_shared<SceneLoader::Document>();
    doc->file = shown;
    try {
        doc->root = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number no double holds (1e309)
        fail(shown, std::string("does not parse: ") + e.what());
    }
    doc->text = std::move(text);
    return doc;
}

std::shared_ptr<const SceneLoader::Document> readFile(const std::filesystem::path& p, const std::string& shown) {
    auto doc = parseText(readText(p, shown), shown);
    doc->text.clear();  // templates are read once
    return doc;
}

std::shared_ptr<const SceneLoader::Document> loadTemplate(const std::string& path) {
    // Keyed by the whole file path: engines made one after another may read different assets folders.
    std::filesystem::path file = assets() / "templates" / (path + ".json");
    auto it = gTemplates.find(file.string());
    if (it != gTemplates.end()) return it->second;
    std::string shown = "templates/" + path + ".json";
    auto doc = readFile(file, shown);
    if (!doc->root.is_object()) fail(shown, "a template is one object");
    gTemplates[file.string()] = doc;
    return doc;
}

// Numbers are checked against the field's range first: converting one that does not fit is undefined.
float toFloat(const json& v, const std::string& file, const std::string& at) {
    if (!v.is_number()) fail(file, at + ": wrong value (" + v.dump() + " is not a number)");
    double d = v.get<double>();
    if (!(std::fabs(d) <= double(std::numeric_limits<float>::max())))
        fail(file, at + ": wrong value (" + v.dump() + " does not fit a float)");
    return static_cast<float>(d);
}

int toInt(const json& v, const std::string& file, const std::string& at) {
    if (!v.is_number()) fail(file, at + ": wrong value (" + v.dump() + " is not a number)");
    bool fits;
    if (v.is_number_unsigned())
        fits = v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    else if (v.is_number_integer())
        fits =
            v.get<int64_t>() >= std::numeric_limits<int>::min() && v.get<int64_t>() <= std::numeric_limits<int>::max();
    else  // a float is cut to its whole part, as it always was, when that fits
        fits = v.get<double>() > double(std::numeric_limits<int>::min()) - 1 &&
               v.get<double>() < double(std::numeric_limits<int>::max()) + 1;
    if (!fits) fail(file, at + ": wrong value (" + v.dump() + " does not fit an int)");
    return v.is_number_float() ? static_cast<int>(v.get<double>()) : static_cast<int>(v.get<int64_t>());
}

template <class T, class Convert>
std::vector<T> toList(const json& v, const std::string& file, const std::string& at, Convert convert) {
    if (!v.is_array()) fail(file, at + ": wrong value (" + v.dump() + " is not a list)");
    std::vector<T> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) out.push_back(convert(v[i], file, at + "[" + std::to_string(i) + "]"));
    return out;
}

Vec3 toVec(const json& v, const std::string& file, const std::string& what) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) fail(file, what + " must be [x, y] or [x, y, z]");
    for (auto& e : v)
        if (!e.is_number()) fail(file, what + " must hold numbers");
    return {toFloat(v[0], file, what), toFloat(v[1], file, what), v.size() > 2 ? toFloat(v[2], file, what) : 0.0f};
}

// Sets a value field from the file; object references are only checked for shape and queued.
// Wrong values are SceneErrors, so a scene with one fails before anything is unloaded.
void assignValue(const Fields::Field& f, const json& v, const std::string& file, const std::string& at) {
    try {
        switch (f.kind) {
            case Fields::Kind::Int:
                *static_cast<int*>(f.ptr) = toInt(v, file, at);
                break;
            case Fields::Kind::Float:
                *static_cast<float*>(f.ptr) = toFloat(v, file, at);
                break;
            case Fields::Kind::Bool:
                *static_cast<bool*>(f.ptr) = v.get<bool>();
                break;
            case Fields::Kind::String:
                *static_cast<std::string*>(f.ptr) = v.get<std::string>();
                break;
            case Fields::Kind::Vec:
                *static_cast<Vec3*>(f.ptr) = toVec(v, file, at);
                break;
            case Fields::Kind::Color: {
                if (!v.is_array() || v.size() < 3 || v.size() > 4)
                    fail(file, at + " must be [r, g, b] or [r, g, b, a]");
                *static_cast<Color*>(f.ptr) = {toFloat(v[0], file, at), toFloat(v[1], file, at),
                                               toFloat(v[2], file, at), v.size() > 3 ? toFloat(v[3], file, at) : 1.0f};
                break;
            }
            case Fields::Kind::IntList:
                *static_cast<std::vector<int>*>(f.ptr) = toList<int>(v, file, at, toInt);
                break;
            case Fields::Kind::FloatList:
                *static_cast<std::vector<float>*>(f.ptr) = toList<float>(v, file, at, toFloat);
                break;
            case Fields::Kind::StringList:
                *static_cast<std::vector<std::string>*>(f.ptr) = v.get<std::vector<std::string>>();
                break;
            case Fields::Kind::Object:
                if (!v.is_string() && !v.is_null()) fail(file, at + " must be an object path or null");
                break;
            case Fields::Kind::ObjectList:
                if (!v.is_array()) fail(file, at + " must be a list of paths");
                for (auto& e : v)
                    if (!e.is_string() && !e.is_null()) fail(file, at + " must be a list of paths");
                break;
        }
    } catch (const json::exception& e) {
        fail(file, at + ": wrong value (" + e.what() + ")");
    }
}

// An optional key of an object or component entry must hold the right kind of value.
void expectType(const json& o, const char* key, bool (json::*is)() const noexcept, const std::string& file,
                const std::string& where, const char* wanted) {
    if (o.contains(key) && !(o[key].*is)()) fail(file, where + ": \"" + key + "\" must be " + wanted);
}

// ---- checking ---------------------------------------------------------------------------------

void checkObject(const json& o, const std::string& file, int depth);

void checkComponent(const json& c, const std::string& file, const std::string& where) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        fail(file, where + ": a component needs a \"type\"");
    std::string type = c["type"];
    auto* e = ComponentRegistry::lookup(type);
    if (!e) fail(file, where + ": unknown component \"" + type + "\"");
    expectType(c, "enabled", &json::is_boolean, file, where, "true or false");
    expectType(c, "override", &json::is_boolean, file, where, "true or false");
    auto probe = e->factory();
    Fields f;
    probe->describe(f);
    for (auto& [k, v] : c.items()) {
        if (k == "type" || k == "enabled" || k == "override") continue;
        auto* field = f.findField(k);
        if (!field) fail(file, where + ": component " + type + " has no field \"" + k + "\"");
        assignValue(*field, v, file, where + "." + type + "." + k);
    }
}

void checkObject(const json& o, const std::string& file, int depth) {
    if (depth > 64) fail(file, "objects nest too deeply (a template including itself?)");
    if (!o.is_object()) fail(file, "an object entry must be a JSON object");
    if (o.contains("name") && !o["name"].is_string()) fail(file, "an object's \"name\" must be a string");
    std::string where = o.value("name", std::string("<unnamed>"));
    expectType(o, "tag", &json::is_string, file, where, "a string");
    expectType(o, "active", &json::is_boolean, file, where, "true or false");
    expectType(o, "z", &json::is_number, file, where, "a number");
    expectType(o, "modal", &json::is_boolean, file, where, "true or false");
    expectType(o, "overlay", &json::is_boolean, file, where, "true or false");
    if (o.contains("z")) toFloat(o["z"], file, where + ".z");
    if (o.contains("pos")) toVec(o["pos"], file, where + ".pos");
    if (o.contains("scale")) toVec(o["scale"], file, where + ".scale");
    for (auto& [k, v] : o.items())
        if (k != "name" && k != "tag" && k != "active" && k != "pos" && k != "scale" && k != "components" &&
            k != "children" && k != "template" && k != "z" && k != "modal" && k != "overlay")
            fail(file, where + ": unknown key \"" + k + "\"");
    if (o.contains("template")) {
        if (!o["template"].is_string()) fail(file, where + ": \"template\" must be a path");
        std::string t = o["template"];
        if (!SceneLoader::templateExists(t)) fail(file, where + ": no template \"" + t + "\"");
        auto doc = loadTemplate(t);
        checkObject(doc->root, doc->file, depth + 1);
    }
    if (o.contains("components")) {
        if (!o["components"].is_array()) fail(file, where + ": \"components\" must be a list");
        for (auto& c : o["components"]) checkComponent(c, file, where);
    }
    if (o.contains("children")) {
        if (!o["children"].is_array()) fail(file, where + ": \"children\" must be a list");
        for (auto& ch : o["children"]) checkObject(ch, file, depth + 1);
    }
}

// ---- building ---------------------------------------------------------------------------------

struct PendingRef {
    std::function<void(GameObject*)> assign;
    std::function<void()> clear;
    json value;
    GameObject* scope;
    std::string file;
    std::string where;
};

struct Builder {
    std::vector<GameObject*> created;
    std::vector<PendingRef> refs;

    void setField(const Fields::Field& f, const json& v, GameObject* scope, const std::string& file,
                  const std::string& where) {
        std::string at = where + "." + f.name;
        assignValue(f, v, file, at);
        if (f.kind == Fields::Kind::Object || f.kind == Fields::Kind::ObjectList)
            refs.push_back({f.assignObject, f.clearList, v, scope, file, at});
    }

    void applyComponent(GameObject* o, const json& c, GameObject* scope, const std::string& file) {
        std::string type = c["type"];
        Component* comp = nullptr;
        if (c.value("override", false)) {
            for (auto& existing : o->components())
                if (existing->className() == type) comp = existing.get();
            if (!comp) fail(file, o->name() + ": override of a missing component " + type);
        } else {
            comp = o->addComponentByName(type);
        }
        if (c.contains("enabled")) comp->setEnabled(c["enabled"].get<bool>());
        Fields f;
        comp->describe(f);
        for (auto& [k, v] : c.items()) {
            if (k == "type" || k == "enabled" || k == "override") continue;
            setField(*f.findField(k), v, scope, file, o->name() + "." + type);
        }
    }

    GameObject* object(const json& j, GameObject* parent, GameObject* scope, const std::string& file) {
        GameObject* o;
        if (j.contains("template")) {
            auto doc = loadTemplate(j["template"]);
            o = object(doc->root, parent, nullptr, doc->file);
        } else {
            o = Engine::get().newObject(j.value("name", std::string("GameObject")), parent);
            created.push_back(o);
        }
        if (!scope) scope = o;
        if (j.contains("name")) o->setName(j["name"]);
        if (j.contains("tag")) o->setTag(j["tag"]);
        if (j.contains("pos")) o->setLocalPosition(toVec(j["pos"], file, o->name() + ".pos"));
        if (j.contains("z")) {
            Vec3 p = o->localPosition();
            p.z = toFloat(j["z"], file, o->name() + ".z");
            o->setLocalPosition(p);
        }
        if (j.contains("scale")) {
            Vec3 s = toVec(j["scale"], file, o->name() + ".scale");
            if (j["scale"].size() == 2) s.z = 1;
            o->setLocalScale(s);
        }
        if (j.contains("modal")) o->setModal(j["modal"].get<bool>());
        if (j.contains("overlay")) o->setOverlay(j["overlay"].get<bool>());
        if (j.contains("active")) {
            o->setActive(j["active"].get<bool>());
        }
        if (j.contains("components"))
            for (auto& c : j["components"]) applyComponent(o, c, scope, file);
        if (j.contains("children"))
            for (auto& ch : j["children"]) object(ch, o, scope, file);
        return o;
    }

    GameObject* resolve(const std::string& path, GameObject* scope) {
        // A template's own objects come first, then the first match in the scene.
        GameObject* best = nullptr;
        std::string_view p = path;
        std::vector<std::string_view> parts;
        while (!p.empty()) {
            auto s = p.find('/');
            if (s != 0) parts.push_back(p.substr(0, s));
            if (s == std::string_view::npos) break;
            p = p.substr(s + 1);
        }
        if (parts.empty()) return nullptr;
        if (scope) {
            if (parts.size() == 1 && scope->name() == parts[0]) return scope;
            for (auto* o : created)
                if (o->matchesPathTail(parts) && o->isWithin(scope) && !o->isDestroyed()) return o;
        }
        best = Engine::get().find(path, false);
        return best;
    }

    void resolveRefs() {
        for (auto& r : refs) {
            if (r.value.is_null()) {
                r.assign(nullptr);
                continue;
            }
            if (r.value.is_array()) {
                if (r.clear) r.clear();
                for (auto& e : r.value) {
                    if (e.is_null()) {
                        r.assign(nullptr);
                        continue;
                    }
                    if (!e.is_string()) fail(r.file, r.where + " must be a list of paths");
                    GameObject* o = resolve(e.get<std::string>(), r.scope);
                    if (!o) fail(r.file, r.where + ": missing object \"" + e.get<std::string>() + "\"");
                    r.assign(o);
                }
                continue;
            }
            GameObject* o = resolve(r.value.get<std::string>(), r.scope);
            if (!o) fail(r.file, r.where + ": missing object \"" + r.value.get<std::string>() + "\"");
            r.assign(o);
        }
    }

    // First-run defaults written while a scene wakes reach the disk in one transaction, not one per key.
    void awakeAll() {
        Prefs::Batch batch;
        for (auto* o : created) {
            if (o->isDestroyed() || !o->activeInHierarchy()) continue;
            for (size_t i = 0; i < o->components().size(); ++i) {
                Engine::get().awakeComponent(o->components()[i].get());
                if (!o->activeInHierarchy()) break;
            }
        }
    }
};

}  // namespace

bool SceneLoader::building() { return gBuilding > 0; }

// A file that fails half way leaves nothing behind. Nothing has awoken yet, so no callback runs.
void SceneLoader::discard(const std::vector<GameObject*>& created) {
    // The tops of what was built, taken before anything is freed (a root frees its children).
    std::vector<Ref<GameObject>> tops;
    for (auto* o : created)
        if (std::find(created.begin(), created.end(), o->parent()) == created.end()) tops.push_back(o->ref());
    for (auto& t : tops)
        if (auto* o = t.get()) Engine::get().destroyNow(o);
}

void SceneLoader::clearCache() {
    gTemplates.clear();
    gScenes.clear();
}

// A scene is parsed and checked the first time it loads; later loads build from that. The file is still read
// each time, so a scene edited on disk is parsed again (and a broken edit reported as before).
SceneLoader::DocumentPtr SceneLoader::parseScene(const std::string& name) {
    std::string shown = "scenes/" + name + ".json";
    std::filesystem::path file = assets() / "scenes" / (name + ".json");
    std::string text = readText(file, shown);
    auto it = gScenes.find(file.string());
    if (it != gScenes.end() && it->second->text == text) return it->second;
    auto doc = parseText(std::move(text), shown);
    if (!doc->root.is_object() || !doc->root.contains("objects") || !doc->root["objects"].is_array())
        fail(shown, "a scene is {\"objects\": [...]}");
    for (auto& o : doc->root["objects"]) checkObject(o, shown, 0);
    doc->checked = true;
    gScenes[file.string()] = doc;
    return doc;
}

void SceneLoader::build(const DocumentPtr& doc) {
    Builder b;
    {
        BuildGuard guard;
        try {
            for (auto& o : doc->root["objects"]) b.object(o, nullptr, nullptr, doc->file);
            b.resolveRefs();
        } catch (...) {
            discard(b.created);
            throw;
        }
    }
    b.awakeAll();
}

GameObject* SceneLoader::instantiate(const std::string& templatePath, GameObject* parent, const Vec3* position) {
    auto doc = loadTemplate(templatePath);
    if (!doc->checked) {
        checkObject(doc->root, doc->file, 0);
        doc->checked = true;
    }
    Builder b;
    GameObject* root;
    {
        BuildGuard guard;
        try {
            root = b.object(doc->root, parent, nullptr, doc->file);
            if (position) root->setPosition(*position);
            b.resolveRefs();
        } catch (...) {
            discard(b.created);
            throw;
        }
    }
    b.awakeAll();
    return root;
}

bool SceneLoader::templateExists(const std::string& p) {
    std::error_code ec;  // a name too long for the file system is simply not there
    return std::filesystem::exists(assets() / "templates" / (p + ".json"), ec);
}

GameObject* Resources::instantiate(const std::string& path, GameObject* parent) {
    return SceneLoader::instantiate(path, parent, nullptr);
}
GameObject* Resources::instantiate(const std::string& path, const Vec3& position, GameObject* parent) {
    return SceneLoader::instantiate(path, parent, &position);
}
bool Resources::exists(const std::string& path) { return SceneLoader::templateExists(path); }

}  // namespace fc
