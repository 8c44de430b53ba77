#include "SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <unordered_map>
#include <variant>

#include "../prefs/Prefs.h"
#include "Engine.h"
#include "GameObject.h"
#include "JsonReader.h"
#include "Registry.h"
#include "Resources.h"
#include "SceneValues.h"

namespace fc {

using namespace scene_values;

namespace {

// What a component entry sets: each field by its place in the class's describe(), its value converted.
struct FieldPlan {
    std::string name;
    size_t slot;  // its place among the fields the entry sets, in describe()'s order
    Fields::Kind kind;
    Value value;
    const json* source;  // in the file's document, which outlives every build from it
};

struct ComponentPlan {
    std::string type;
    bool override = false;
    std::optional<bool> enabled;
    std::vector<FieldPlan> fields;
    std::vector<unsigned> places;  // of the fields set, in describe()'s list (ascending): all a build describes
};

struct ObjectPlan {
    std::shared_ptr<const SceneLoader::Document> base;  // the template it places, built first
    std::optional<std::string> name, tag;
    std::optional<Vec3> pos, scale;
    std::optional<float> z;
    std::optional<bool> modal, overlay, active;
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
    int height = 0;  // how deep its objects nest, templates included
};

}  // namespace

struct SceneLoader::Document {
    std::string file;
    json root;
    std::string text;                      // a scene's file as read, to tell an edited file from the cached one
    mutable std::vector<ObjectPlan> plan;  // a template's root or a scene's objects, once checked
};

namespace {

int gBuilding = 0;
using Cache = std::map<std::string, std::shared_ptr<const SceneLoader::Document>>;
// The files read so far. They are not taken apart when the process ends: freeing every parsed node at exit
// cost a short run as much as a tenth of its work. clearCache() frees them.
Cache& gTemplates = *new Cache;
Cache& gScenes = *new Cache;

struct BuildGuard {
    BuildGuard() { ++gBuilding; }
    ~BuildGuard() { --gBuilding; }
};

std::filesystem::path assets() { return std::filesystem::path(Engine::get().assetsDir()); }

std::string readText(const std::filesystem::path& p, const std::string& shown) {
    std::ifstream in(p, std::ios::binary);
    if (!in) fail(shown, "no such file");
    // Read at once into a string of the file's size; anything else (a file that changed, not a regular file) is
    // read as a stream.
    std::error_code ec;
    const auto size = std::filesystem::is_regular_file(p, ec) ? std::filesystem::file_size(p, ec) : 0;
    if (!ec && size > 0) {
        std::string text(size, '\0');
        if (in.read(text.data(), std::streamsize(size)) && in.peek() == std::char_traits<char>::eof()) return text;
        in.clear();
        in.seekg(0);
    }
    std::ostringstream all;
    all << in.rdbuf();
    return std::move(all).str();
}

std::shared_ptr<SceneLoader::Document> parseText(std::string text, const std::string& shown) {
    auto doc = std::make_shared<SceneLoader::Document>();
    doc->file = shown;
    try {
        doc->root = readJson(text);
    } catch (const JsonError& e) {  // a syntax error, or a number no double holds (1e309)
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
    // Keyed by the assets folder and the path: engines made one after another may read different folders. No
    // file-system path is made for a template already read (it cost more than building a small one), and a
    // folder's name holds no NUL byte.
    std::string key = Engine::get().assetsDir();
    key += '\0';
    key += path;
    auto it = gTemplates.find(key);
    if (it != gTemplates.end()) return it->second;
    std::string shown = "templates/" + path + ".json";
    auto doc = readFile(assets() / "templates" / (path + ".json"), shown);
    if (!doc->root.is_object()) fail(shown, "a template is one object");
    gTemplates[std::move(key)] = doc;
    return doc;
}

// An optional key of an object or component entry must hold the right kind of value.
void expectType(const json& o, const char* key, bool (json::*is)() const noexcept, const std::string& file,
                const std::string& where, const char* wanted) {
    if (o.contains(key) && !(o[key].*is)()) fail(file, where + ": \"" + key + "\" must be " + wanted);
}

// ---- the parsed form ------------------------------------------------------------------------
// A file is checked once, and what it builds is kept with its values converted and its templates looked up,
// so a load walks no JSON and checks nothing again.

int heightOf(const ObjectPlan& p) {
    int h = p.base ? p.base->plan.front().height + 1 : 0;
    for (auto& ch : p.children) h = std::max(h, ch.height + 1);
    return h;
}

ObjectPlan compileObject(const json& o, const std::string& file, int depth);

// A template's form, made (and so checked) the first time one is placed.
const ObjectPlan& templatePlan(const std::shared_ptr<const SceneLoader::Document>& doc, int depth) {
    if (doc->plan.empty()) doc->plan.push_back(compileObject(doc->root, doc->file, depth));
    // Nesting is counted from where it is placed, as when every placement was checked afresh.
    if (depth + doc->plan.front().height > 64)
        fail(doc->file, "objects nest too deeply (a template including itself?)");
    return doc->plan.front();
}

struct ClassField {
    std::string name;
    Fields::Kind kind;
};

// A class's fields as describe() lists them for a new object, read once per class: the list is the same for
// every object of a class, and classes are all registered before main.
const std::vector<ClassField>& classFields(const ComponentRegistry::Entry& e) {
    static std::unordered_map<const ComponentRegistry::Entry*, std::vector<ClassField>> lists;
    auto it = lists.find(&e);
    if (it != lists.end()) return it->second;
    auto probe = e.factory();
    Fields f;
    probe->describe(f);
    std::vector<ClassField> list;
    list.reserve(f.fields().size());
    for (auto& field : f.fields()) list.push_back({field.name, field.kind});
    return lists.emplace(&e, std::move(list)).first->second;
}

ComponentPlan compileComponent(const json& c, const std::string& file, const std::string& where) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        fail(file, where + ": a component needs a \"type\"");
    ComponentPlan plan;
    plan.type = c["type"];
    auto* e = ComponentRegistry::lookup(plan.type);
    if (!e) fail(file, where + ": unknown component \"" + plan.type + "\"");
    expectType(c, "enabled", &json::is_boolean, file, where, "true or false");
    expectType(c, "override", &json::is_boolean, file, where, "true or false");
    if (c.contains("enabled")) plan.enabled = c["enabled"].get<bool>();
    plan.override = c.value("override", false);
    const std::vector<ClassField>& list = classFields(*e);
    auto placeOf = [&list](const std::string& name) {
        return unsigned(std::find_if(list.begin(), list.end(), [&](const ClassField& f) { return f.name == name; }) -
                        list.begin());
    };
    plan.fields.reserve(c.size());
    plan.places.reserve(c.size());
    for (auto& [k, v] : c.items()) {
        if (k == "type" || k == "enabled" || k == "override") continue;
        const unsigned place = placeOf(k);
        if (place == list.size()) fail(file, where + ": component " + plan.type + " has no field \"" + k + "\"");
        const Fields::Kind kind = list[place].kind;
        const std::string& key = k;  // a lambda may not capture a structured binding (clang 14)
        plan.places.push_back(place);
        plan.fields.push_back(
            {k, 0, kind, toValue(kind, v, file, [&] { return where + "." + plan.type + "." + key; }), &v});
    }
    std::sort(plan.places.begin(), plan.places.end());
    for (auto& fp : plan.fields)
        fp.slot =
            size_t(std::lower_bound(plan.places.begin(), plan.places.end(), placeOf(fp.name)) - plan.places.begin());
    return plan;
}

ObjectPlan compileObject(const json& o, const std::string& file, int depth) {
    if (depth > 64) fail(file, "objects nest too deeply (a template including itself?)");
    if (!o.is_object()) fail(file, "an object entry must be a JSON object");
    if (o.contains("name") && !o["name"].is_string()) fail(file, "an object's \"name\" must be a string");
    std::string where = o.value("name", std::string("<unnamed>"));
    expectType(o, "tag", &json::is_string, file, where, "a string");
    expectType(o, "active", &json::is_boolean, file, where, "true or false");
    expectType(o, "z", &json::is_number, file, where, "a number");
    expectType(o, "modal", &json::is_boolean, file, where, "true or false");
    expectType(o, "overlay", &json::is_boolean, file, where, "true or false");
    ObjectPlan plan;
    if (o.contains("z")) plan.z = toFloat(o["z"], file, [&] { return where + ".z"; });
    if (o.contains("pos")) plan.pos = toVec(o["pos"], file, [&] { return where + ".pos"; });
    if (o.contains("scale")) {
        plan.scale = toVec(o["scale"], file, [&] { return where + ".scale"; });
        if (o["scale"].size() == 2) plan.scale->z = 1;
    }
    for (auto& [k, v] : o.items())
        if (k != "name" && k != "tag" && k != "active" && k != "pos" && k != "scale" && k != "components" &&
            k != "children" && k != "template" && k != "z" && k != "modal" && k != "overlay")
            fail(file, where + ": unknown key \"" + k + "\"");
    if (o.contains("template")) {
        if (!o["template"].is_string()) fail(file, where + ": \"template\" must be a path");
        std::string t = o["template"];
        if (!SceneLoader::templateExists(t)) fail(file, where + ": no template \"" + t + "\"");
        plan.base = loadTemplate(t);
        templatePlan(plan.base, depth + 1);
    }
    if (o.contains("components")) {
        if (!o["components"].is_array()) fail(file, where + ": \"components\" must be a list");
        for (auto& c : o["components"]) plan.components.push_back(compileComponent(c, file, where));
    }
    if (o.contains("children")) {
        if (!o["children"].is_array()) fail(file, where + ": \"children\" must be a list");
        for (auto& ch : o["children"]) plan.children.push_back(compileObject(ch, file, depth + 1));
    }
    if (o.contains("name")) plan.name = o["name"];
    if (o.contains("tag")) plan.tag = o["tag"];
    if (o.contains("modal")) plan.modal = o["modal"].get<bool>();
    if (o.contains("overlay")) plan.overlay = o["overlay"].get<bool>();
    if (o.contains("active")) plan.active = o["active"].get<bool>();
    plan.height = heightOf(plan);
    return plan;
}

// ---- building ---------------------------------------------------------------------------------

struct PendingRef {
    const Fields::Field* field;
    const json* value;
    GameObject* scope;
    const std::string* file;
    std::string where;
};

struct Builder {
    std::vector<GameObject*> created;
    std::vector<PendingRef> refs;
    std::deque<Fields> described;  // the fields that references are still to be set through

    void applyComponent(GameObject* o, const ComponentPlan& c, GameObject* scope, const std::string& file) {
        Component* comp = nullptr;
        if (c.override) {
            for (auto& existing : o->components())
                if (existing->className() == c.type) comp = existing.get();
            if (!comp) fail(file, o->name() + ": override of a missing component " + c.type);
        } else {
            comp = o->addComponentByName(c.type);
        }
        if (c.enabled) comp->setEnabled(*c.enabled);
        if (c.fields.empty()) return;
        // Only the fields the entry sets are listed, by their places in the class's list.
        Fields& f = described.emplace_back(std::span<const unsigned>(c.places));
        comp->describe(f);
        Fields* whole = nullptr;  // the full list, for an object its class describes differently
        bool referenced = false;
        for (auto& fp : c.fields) {
            const Fields::Field* field =
                fp.slot < f.fields().size() && f.fields()[fp.slot].name == fp.name ? &f.fields()[fp.slot] : nullptr;
            if (!field) {
                if (!whole) comp->describe(*(whole = &described.emplace_back()));
                field = whole->findField(fp.name);
            }
            auto at = [&] { return o->name() + "." + c.type + "." + fp.name; };
            if (!field) fail(file, at() + ": no such field");
            if (isReference(field->kind)) {
                refs.push_back({field, fp.source, scope, &file, at()});
                referenced = true;
            } else if (field->kind == fp.kind) {
                store(*field, fp.value);
            } else {  // a class that describes itself differently from one object to the next
                store(*field, toValue(field->kind, *fp.source, file, at));
            }
        }
        if (!referenced) {
            if (whole) described.pop_back();
            described.pop_back();
        }
    }

    GameObject* object(const ObjectPlan& p, GameObject* parent, GameObject* scope, const std::string& file) {
        GameObject* o;
        if (p.base) {
            o = object(p.base->plan.front(), parent, nullptr, p.base->file);
        } else {
            o = Engine::get().newObject(p.name ? *p.name : std::string("GameObject"), parent);
            created.push_back(o);
        }
        if (!scope) scope = o;
        if (p.name) o->setName(*p.name);
        if (p.tag) o->setTag(*p.tag);
        if (p.pos) o->setLocalPosition(*p.pos);
        if (p.z) {
            Vec3 at = o->localPosition();
            at.z = *p.z;
            o->setLocalPosition(at);
        }
        if (p.scale) o->setLocalScale(*p.scale);
        if (p.modal) o->setModal(*p.modal);
        if (p.overlay) o->setOverlay(*p.overlay);
        if (p.active) o->setActive(*p.active);
        for (auto& c : p.components) applyComponent(o, c, scope, file);
        for (auto& ch : p.children) object(ch, o, scope, file);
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
            const json& value = *r.value;
            const std::string& file = *r.file;
            if (value.is_null()) {
                r.field->assignObject(nullptr);
                continue;
            }
            if (value.is_array()) {
                if (r.field->clearList) r.field->clearList();
                for (auto& e : value) {
                    if (e.is_null()) {
                        r.field->assignObject(nullptr);
                        continue;
                    }
                    if (!e.is_string()) fail(file, r.where + " must be a list of paths");
                    GameObject* o = resolve(e.get<std::string>(), r.scope);
                    if (!o) fail(file, r.where + ": missing object \"" + e.get<std::string>() + "\"");
                    r.field->assignObject(o);
                }
                continue;
            }
            GameObject* o = resolve(value.get<std::string>(), r.scope);
            if (!o) fail(file, r.where + ": missing object \"" + value.get<std::string>() + "\"");
            r.field->assignObject(o);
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
        batch.commit();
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
    for (auto& o : doc->root["objects"]) doc->plan.push_back(compileObject(o, shown, 0));
    gScenes[file.string()] = doc;
    return doc;
}

void SceneLoader::build(const DocumentPtr& doc) {
    Builder b;
    {
        BuildGuard guard;
        try {
            for (auto& o : doc->plan) b.object(o, nullptr, nullptr, doc->file);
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
    const ObjectPlan& plan = templatePlan(doc, 0);
    Builder b;
    GameObject* root;
    {
        BuildGuard guard;
        try {
            root = b.object(plan, parent, nullptr, doc->file);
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
