#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Component.h"
#include "GameObject.h"
#include "Input.h"

namespace fc {

class PrefStore;
class Scheduler;
class ContactTracker;

// A scene or template file that cannot be used. The message names the file and the problem.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Components kept in creation order, safe to walk while the walk changes them: one removed during a walk is
// skipped and dropped once the last walk of the list has ended; one added during a walk joins the list, but
// walks already under way end where they began. Walks are cheap: no copy is made.
class ComponentList {
public:
    struct Entry {
        uint64_t serial;
        Component* component;  // nullptr: removed while the list was walked
    };
    void add(Component* c);
    void remove(Component* c);
    size_t size() const { return entries_.size() - holes_; }

    class Walk;

private:
    void compact();
    std::vector<Entry> entries_;
    size_t holes_ = 0;
    int walks_ = 0;
};

// One walk of a ComponentList, for range-for; lives for the loop.
class ComponentList::Walk {
public:
    explicit Walk(ComponentList* list) : list_(list), end_(list ? list->entries_.size() : 0) {
        if (list_) ++list_->walks_;
    }
    ~Walk() {
        if (list_ && --list_->walks_ == 0 && list_->holes_) list_->compact();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    class iterator {
    public:
        Component* operator*() const { return list_->entries_[i_].component; }
        iterator& operator++() {
            ++i_;
            skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        friend class Walk;
        iterator(const ComponentList* list, size_t i, size_t end) : list_(list), i_(i), end_(end) { skip(); }
        void skip() {
            while (i_ < end_ && !list_->entries_[i_].component) ++i_;
        }
        const ComponentList* list_;
        size_t i_, end_;
    };
    iterator begin() const { return {list_, 0, end_}; }
    iterator end() const { return {list_, end_, end_}; }
    size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }

private:
    ComponentList* list_;
    size_t end_;
};

// What a press may reach, decided once per press: the overlays' subtrees first, then only the top open prompt's
// subtree, or the whole scene while no prompt is open.
struct PressScope {
    std::vector<GameObject*> overlays;
    GameObject* prompt = nullptr;
};

struct EngineOptions {
    std::string assetsDir = "assets";
    uint64_t seed = 1;
    std::shared_ptr<PrefStore> prefs;  // in-memory when empty
    std::string dataDir;               // the app's persistent data folder; empty when there is none
};

// The engine: owns every object, runs the fixed step. One instance at a time, reached by Engine::get().
class Engine {
public:
    explicit Engine(EngineOptions opts);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();
    static bool exists();

    // Loads a scene now (outside a step). Throws SceneError.
    void loadSceneNow(const std::string& name);
    // One fixed step of 1/60 s.
    void step();

    const std::string& assetsDir() const { return opts_.assetsDir; }
    const std::string& dataDir() const { return opts_.dataDir; }
    const std::string& sceneName() const { return sceneName_; }
    uint64_t stepCount() const { return stepCount_; }

    // Scene load requests: the last one of the step takes effect at the end of it.
    void requestScene(const std::string& name);
    // Called when the game asks to quit.
    bool quitRequested() const;

    // Object registry (GameObject uses these).
    GameObject* newObject(const std::string& name, GameObject* parent);
    void indexName(GameObject* o, const std::string& oldName);
    void indexTag(GameObject* o, const std::string& oldTag);
    void requestDestroy(GameObject* o, int64_t atUnits);
    void componentAdded(Component* c);
    void componentEnabledChanged(Component* c);
    void objectActivated(GameObject* o);
    void objectDeactivated(GameObject* o);
    void awakeComponent(Component* c);

    GameObject* find(std::string_view path, bool activeOnly) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Live components of exactly this class (as className() spells it) on live objects, active or not, in
    // creation order. The walk may destroy and add components of the class.
    ComponentList::Walk componentsOfClass(std::string_view className);
    // Live components that can take a UI press: Images and Buttons, their subclasses too (as drawing finds
    // them), in creation order.
    ComponentList::Walk uiTargets() { return ComponentList::Walk(&uiTargets_); }
    const std::vector<GameObject*>& roots() const { return roots_; }
    // The prompt stack: shown objects marked modal, in the order they were shown, kept as they open, close and go
    // (whether one draws anything is decided when it is asked). Few, so a press looks only at their subtrees.
    const std::vector<GameObject*>& shownPrompts() const { return shownPrompts_; }
    // Live objects marked as the overlay, shown or not.
    const std::vector<GameObject*>& overlayObjects() const { return overlays_; }
    // Its modal or overlay mark, or whether it is shown, changed.
    void markChanged(GameObject* o);
    // The scope a press made now has.
    PressScope pressScope() const;
    void addRoot(GameObject* o);
    void removeRoot(GameObject* o);
    size_t objectCount() const { return objects_.size(); }

    // Colliders in creation order (destroyed ones are dropped lazily).
    const std::vector<Component*>& colliders();
    // Moves on whenever which colliders are live may change: a collider added, destroyed or switched on or off,
    // an object with a collider shown or hidden, an object destroyed.
    uint64_t collidersStamp() const { return collidersAt_; }
    Scheduler& scheduler() { return *scheduler_; }
    ContactTracker& contacts() { return *contacts_; }

    // Events for --trace and tests: one line per notable event.
    void trace(const std::string& line);
    void setTraceSink(std::function<void(const std::string&)> sink) { traceSink_ = std::move(sink); }

    // Runs fn at the next step boundary (before input). Used by the native host's callbacks.
    void post(std::function<void()> fn);
    // Called with the scene's name after every scene load from now on.
    void onSceneLoaded(std::function<void(const std::string&)> fn) { sceneLoaded_.push_back(std::move(fn)); }

private:
    friend class GameObject;
    friend class SceneLoader;
    void phaseInput();
    bool overlayTakes(const Input::Pending& in);  // true while an open overlay takes the step's input
    void phaseContacts();
    void phaseStart();
    void phaseUpdate();
    void phaseRoutines();
    void phaseLateWork();
    void runPosted();
    void destroyNow(GameObject* o);
    void collidersMayChange(const GameObject* o);  // moves the colliders stamp if o has a collider
    void unloadScene();
    void sortUpdateList();
    static void indexInsert(std::vector<GameObject*>& v, GameObject* o);
    static void indexErase(std::vector<GameObject*>& v, GameObject* o);
    void unindexComponent(Component* c);
    void collectDown(GameObject* from, std::span<const std::string_view> parts, size_t i, bool activeOnly,
                     GameObject*& best) const;

    EngineOptions opts_;
    std::string sceneName_;
    std::string pendingScene_;
    uint64_t stepCount_ = 0;
    uint64_t nextSerial_ = 1;

    std::unordered_map<GameObject*, std::shared_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> shownPrompts_;
    std::vector<GameObject*> overlays_;
    // Looked up by string_view without building a string for every find.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
    // Name and tag lists are kept in creation order, so the first match is the first in scene order.
    NameMap<std::vector<GameObject*>> byName_;
    NameMap<std::vector<GameObject*>> byTag_;
    NameMap<ComponentList> byClass_;  // by serial, like the lists above
    ComponentList uiTargets_;
    // What a component's class decides (its index entry, whether it is a collider or takes presses), found
    // once per class: entries of byClass_ are never dropped, so the pointer stays good for the engine's life.
    struct ClassInfo {
        ComponentList* list = nullptr;
        unsigned hooks = 0;
        bool collider = false;
        bool uiTarget = false;
    };
    std::unordered_map<const std::type_info*, ClassInfo> classInfo_;

    std::vector<Component*> toStart_;
    std::vector<Component*> starting_;  // the start pass's own list, kept for its capacity
    // Set by whatever can let a waiting component start (added, awoken, enabled, shown); cleared by a pass.
    bool startsDue_ = false;
    std::vector<Component*> updateList_;   // in update order
    std::vector<Component*> updateAdded_;  // added since the last update pass, in creation order
    std::vector<Component*> colliders_;
    bool collidersDirty_ = false;
    uint64_t collidersAt_ = 0;
    bool updateListDirty_ = false;
    struct DelayedDestroy {
        Ref<GameObject> obj;
        int64_t at;
    };
    std::vector<DelayedDestroy> destroys_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void(const std::string&)>> sceneLoaded_;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ContactTracker> contacts_;
    std::function<void(const std::string&)> traceSink_;
    GameObject* captured_ = nullptr;
    Ref<GameObject> capturedRef_;
    Ref<GameObject> pressedButton_;
};

class SceneManager {
public:
    static void loadScene(const std::string& name);  // takes effect at the end of the step
    static void reloadScene();
    static const std::string& activeSceneName();
    static bool sceneExists(const std::string& name);
};

}  // namespace fc
