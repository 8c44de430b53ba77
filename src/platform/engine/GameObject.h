#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Math.h"
#include "Ref.h"

namespace fc {

class Engine;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an empty active object at the root of the current scene.
    static GameObject* create(const std::string& name, GameObject* parent = nullptr);

    const std::string& name() const { return name_; }
    void setName(const std::string& n);
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& t);
    bool compareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Asked every step of many objects, mostly with what they already are: that case costs no call.
    void setActive(bool a) {
        if (!destroyed_ && activeSelf_ != a) changeActive(a);
    }
    bool isDestroyed() const { return destroyed_; }

    // A prompt: while it is shown it is drawn over everything that is not part of it, and the topmost one
    // takes every press (only its own buttons and colliders answer).
    bool modal() const { return modal_; }
    void setModal(bool m);
    // Drawn over every prompt and answers presses on its own buttons whatever prompt is open (the developer
    // test panel).
    bool overlay() const { return overlay_; }
    void setOverlay(bool o);
    // The step at which the object last became active in the hierarchy: a prompt opened later lies on top.
    uint64_t shownAtStep() const { return shownAtStep_; }

    GameObject* parent() const { return parent_; }
    // Whether this object is `root` or lies somewhere under it.
    bool isWithin(const GameObject* root) const;
    void setParent(GameObject* p, bool worldPositionStays = true);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* childAt(int i) const;
    int siblingIndex() const;
    // Walks a relative path ("a/b") from this object; inactive children are found too.
    GameObject* child(std::string_view path) const;
    std::string path() const;  // names from the root, joined with "/"

    Vec3 position() const;  // world
    void setPosition(const Vec3& world);
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);
    Vec3 lossyScale() const;
    // position() and lossyScale() together, in one walk up the parents.
    void worldTransform(Vec3& position, Vec3& scale) const;
    // Change stamps, so that what is worked out from an object can be kept until it changes. changeClock() is
    // the stamp of the latest change anywhere. placedSince(t): whether this object's place, scale or parent, or
    // those of one of its parents, changed after stamp t (world placement is folded from the root down).
    // childrenStamp(): the stamp of the last change of which children the object has, or of their names.
    static uint64_t changeClock() { return changeClock_; }
    bool placedSince(uint64_t stamp) const;
    uint64_t childrenStamp() const { return childrenAt_; }
    // A turn about the screen's axis, in degrees (positive counter-clockwise). It turns the object's own
    // picture about its centre; children keep their places (nothing in the game turns a parent of anything).
    float localAngle() const { return localAngle_; }
    void setLocalAngle(float degrees) { localAngle_ = degrees; }
    float angle() const;  // with the parents' turns

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    Ref<T> getComponentRef() const {
        for (auto& c : components_)
            if (dynamic_cast<T*>(c.get()) && !c->isDestroyed()) return Ref<T>(std::static_pointer_cast<T>(c));
        return {};
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* addComponent() {
        auto c = std::make_shared<T>();
        T* raw = c.get();
        attach(std::move(c), T::kClassName, executionOrderOf<T>());
        return raw;
    }
    Component* addComponentByName(const std::string& className);  // nullptr for an unknown class
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    Component* findComponentWithMethod(const std::string& method) const;

    Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

    // Active objects at every depth; a path matches the tail of an object's hierarchy path.
    static GameObject* find(std::string_view nameOrPath);
    static Ref<GameObject> findRef(std::string_view nameOrPath);
    // Active and inactive objects; first in scene order. For scripts and tools.
    static GameObject* findAny(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findAllWithTag(std::string_view tag);

    static void destroy(GameObject* o, float delaySeconds = 0);
    static void destroy(const Ref<GameObject>& o, float delaySeconds = 0) { destroy(o.get(), delaySeconds); }
    static void destroyComponent(Component* c);
    static void dontDestroyOnLoad(GameObject* o);
    bool persistent() const { return persistent_; }

    uint64_t serial() const { return serial_; }
    bool matchesPathTail(std::span<const std::string_view> parts) const;
    // Whether `a` comes before `b` in a walk of the scene from its roots: parents before their children,
    // siblings in child order, roots in the order they were made roots.
    static bool inSceneOrder(const GameObject* a, const GameObject* b);
    static void sortInSceneOrder(std::vector<GameObject*>& objects);

private:
    friend class Engine;
    friend class SceneLoader;
    GameObject() = default;
    void attach(std::shared_ptr<Component> c, const char* className, int order);
    void changeActive(bool a);
    void refreshActive(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool modal_ = false;
    bool overlay_ = false;
    uint64_t shownAtStep_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    static inline uint64_t changeClock_ = 0;
    uint64_t placedAt_ = ++changeClock_;
    uint64_t childrenAt_ = ++changeClock_;
    void markPlaced() { placedAt_ = ++changeClock_; }
    static void markChildrenChanged(GameObject* parent) {
        if (parent) parent->childrenAt_ = ++changeClock_;
    }
    float localAngle_ = 0;
    std::vector<std::shared_ptr<Component>> components_;
    uint64_t serial_ = 0;
};

// Hiding or showing an empty handle does nothing.
inline void setActive(const Ref<GameObject>& o, bool active) {
    if (auto* g = o.get()) g->setActive(active);
}
inline void setActive(GameObject* o, bool active) {
    if (o) o->setActive(active);
}

template <class T>
T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}

template <class T>
Ref<T> Fields::componentRefOf(GameObject* o) {
    if constexpr (std::is_same_v<T, GameObject>)
        return o ? o->ref() : Ref<GameObject>{};
    else
        return o ? o->getComponentRef<T>() : Ref<T>{};
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* c : children_)
        if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    for (auto* ch : children_) {
        auto sub = ch->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

}  // namespace fc
