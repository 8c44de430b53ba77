#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Fields.h"
#include "Ref.h"
#include "Routine.h"

namespace fc {

class GameObject;
class Collider2D;
class ComponentList;

// Declares the class name (as scene files spell it) and which of start() and update() the class has:
// a component with neither never joins the start and update passes.
#define FC_COMPONENT(Name)                                                                        \
public:                                                                                           \
    static constexpr const char* kClassName = #Name;                                              \
    const char* className() const override { return kClassName; }                                 \
    unsigned frameHooks() const override {                                                        \
        using Plain = void (::fc::Component::*)();                                                \
        return (std::is_same_v<decltype(&Name::start), Plain> ? 0u : ::fc::Component::kStarts) |  \
               (std::is_same_v<decltype(&Name::update), Plain> ? 0u : ::fc::Component::kUpdates); \
    }                                                                                             \
                                                                                                  \
private:

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const char* className() const = 0;
    static constexpr unsigned kStarts = 1, kUpdates = 2;
    virtual unsigned frameHooks() const { return kStarts | kUpdates; }

    GameObject* gameObject() const { return owner_; }
    Ref<GameObject> gameObjectRef() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    template <class T>
    T* getComponent() const;
    template <class T>
    Ref<T> ref() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    // Lifecycle. awake at creation (scene load: file order; instantiate: before it returns),
    // start before the first update, onEnable/onDisable on every change of activeInHierarchy.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Pointer on this object's collider: press, drag every step while held, release (captured).
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    // Contacts of this object's colliders with other colliders.
    virtual void onContactEnter(Collider2D& /*other*/) {}
    virtual void onContactStay(Collider2D& /*other*/) {}
    virtual void onContactExit(Collider2D& /*other*/) {}

    // Fields settable from scene files and methods callable by name.
    virtual void describe(Fields& /*f*/) {}

    // Routines: registered by name; a name started twice runs twice; stop by name stops every instance.
    void registerRoutine(const std::string& name, std::function<Routine()> factory);
    void startRoutine(const std::string& name);
    void startRoutine(const std::string& name, Routine routine);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();
    int runningRoutines(const std::string& name) const;

    // Calls a method listed in describe() by name; false when there is none.
    bool invoke(const std::string& method);
    bool invokeWithObject(const std::string& method, GameObject* arg);
    bool invokeWithText(const std::string& method, const std::string& arg);

    // Engine bookkeeping.
    int executionOrder() const { return executionOrder_; }
    uint64_t serial() const { return serial_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool destroyed_ = false;
    int executionOrder_ = 0;
    uint64_t serial_ = 0;
    // Worked out once per class when the component is added: which engine lists hold it.
    unsigned hooks_ = 0;
    bool collider_ = false;
    bool uiTarget_ = false;
    ComponentList* classList_ = nullptr;  // its class's index entry, until it is taken off it
    std::vector<std::pair<std::string, std::function<Routine()>>> routineFactories_;
};

// Execution order of a component class: declare `static constexpr int kExecutionOrder = N;` to change it.
template <class T>
constexpr int executionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; })
        return T::kExecutionOrder;
    else
        return 0;
}

}  // namespace fc
