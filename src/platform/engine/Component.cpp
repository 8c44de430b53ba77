/*
 * Runs the shared part of every component: switching on and off, named routines, and calls and
 * field writes by name. A change of the enabled flag reaches the component's own callbacks first
 * and then the engine, which keeps its lists in step. Routines are made here from stored factories
 * but run in the engine's scheduler. Calls by name go through a table that describe() fills afresh
 * each time.
 */
#include "Component.h"

#include "Engine.h"
#include "GameObject.h"
#include "Log.h"
#include "Scheduler.h"

namespace fc {

Component::~Component() = default;

Ref<GameObject> Component::gameObjectRef() const { return owner_ ? owner_->ref() : Ref<GameObject>{}; }

// The callbacks need a woken component on an active object, but the engine hears of every real
// change, since a waiting start or the collider stamp may depend on it. enabled_ is set first, so
// a callback that reads it sees the new value.
void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (owner_ && owner_->activeInHierarchy() && awoken_) {
        if (e)
            onEnable();
        else
            onDisable();
    }
    if (Engine::exists()) Engine::get().componentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::registerRoutine(const std::string& name, std::function<Routine()> factory) {
    // Registering a name again replaces its factory, so the list holds one entry per name.
    for (auto& [n, f] : routineFactories_)
        if (n == name) {
            f = std::move(factory);
            return;
        }
    routineFactories_.emplace_back(name, std::move(factory));
}

void Component::startRoutine(const std::string& name) {
    for (auto& [n, f] : routineFactories_)
        if (n == name) {
            startRoutine(name, f());
            return;
        }
    Log::error(std::string("Routine '") + name + "' is not registered on " + className());
}

void Component::startRoutine(const std::string& name, Routine routine) {
    // release() hands the coroutine to this method: from here each path must either destroy the
    // handle or give it to the scheduler.
    auto h = routine.release();
    if (!h) return;
    // A routine cannot start on a hidden or destroyed object.
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) {
        h.destroy();
        Log::warning(std::string("Routine '") + name + "' not started: " + (owner_ ? owner_->name() : "?") +
                     " is inactive");
        return;
    }
    Engine::get().scheduler().start(this, name, h);
}

void Component::stopRoutine(const std::string& name) {
    if (Engine::exists()) Engine::get().scheduler().stop(this, name);
}
void Component::stopAllRoutines() {
    if (Engine::exists()) Engine::get().scheduler().stopAll(this);
}
int Component::runningRoutines(const std::string& name) const {
    return Engine::exists() ? Engine::get().scheduler().count(this, name) : 0;
}

// Uses the first form the method has, with null, empty text or 0 in place of an argument.
bool Component::invoke(const std::string& method) {
    Fields f;
    describe(f);
    auto* m = f.findMethod(method);
    if (!m) return false;
    if (m->plain)
        m->plain();
    else if (m->withObject)
        m->withObject(nullptr);
    else if (m->withText)
        m->withText("");
    else if (m->withInt)
        m->withInt(0);
    return true;
}

bool Component::invokeWithObject(const std::string& method, GameObject* arg) {
    Fields f;
    describe(f);
    auto* m = f.findMethod(method);
    if (!m) return false;
    if (m->withObject)
        m->withObject(arg);
    else if (m->plain)
        m->plain();
    else
        return false;
    return true;
}

bool Component::invokeWithText(const std::string& method, const std::string& arg) {
    Fields f;
    describe(f);
    auto* m = f.findMethod(method);
    if (!m) return false;
    if (m->withText)
        m->withText(arg);
    else if (m->withInt) {
        // stoi reads the leading digits: "12ab" gives 12, while "ab" or a number too large for int
        // throws and becomes 0.
        try {
            m->withInt(std::stoi(arg));
        } catch (const std::exception&) {
            m->withInt(0);
        }
    } else if (m->plain)
        m->plain();
    else
        return false;
    return true;
}

void Fields::field(std::string_view n, Ref<GameObject>& r) {
    if (!keep()) return;
    // The setter holds a reference to the component's member, so the table must not outlive the
    // component.
    fields_.push_back(
        {std::string(n), Kind::Object, nullptr, [&r](GameObject* o) { r = o ? o->ref() : Ref<GameObject>{}; }, {}});
}
void Fields::field(std::string_view n, std::vector<Ref<GameObject>>& r) {
    if (!keep()) return;
    fields_.push_back({std::string(n), Kind::ObjectList, nullptr,
                       [&r](GameObject* o) { r.push_back(o ? o->ref() : Ref<GameObject>{}); }, [&r] { r.clear(); }});
}
const Fields::Field* Fields::findField(const std::string& n) const {
    for (auto& f : fields_)
        if (f.name == n) return &f;
    return nullptr;
}
const Fields::Method* Fields::findMethod(const std::string& n) const {
    for (auto& m : methods_)
        if (m.name == n) return &m;
    return nullptr;
}

}  // namespace fc
