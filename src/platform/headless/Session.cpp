/*
 * Drives the engine in whole steps and reads its state back by object path or pref key. Each input
 * call changes the pointer or a key through Input and then steps, so that the engine runs with the
 * change before the call returns. pointer_ and held_ link the calls: press() records where the
 * pointer is, drag() goes on from there, and release() ends the hold. The optional readings look
 * things up anew on each call and are empty when nothing is found.
 */
#include "Session.h"

#include <cmath>
#include <sstream>

#include "../engine/Engine.h"
#include "../engine/GameObject.h"
#include "../engine/Input.h"
#include "../prefs/Prefs.h"
#include "../ui/Label.h"

namespace fc {

void Session::step(int n) {
    for (int i = 0; i < n; ++i) engine_.step();
}

int Session::stepsFor(double seconds) {
    // Written as a negation so that NaN gives 0 steps as well.
    if (!(seconds > 0)) return 0;
    // The small slack keeps 0.1 * 60 (5.999...) at 6 steps rather than 7.
    double steps = std::ceil(seconds * 60.0 - 1e-6);
    // Capped before the cast, as converting a double beyond the range of int is undefined.
    return steps >= double(kMaxSteps) ? kMaxSteps : static_cast<int>(steps);
}

void Session::advance(double seconds) { step(stepsFor(seconds)); }

GameObject* Session::find(const std::string& path) { return GameObject::findAny(path); }

Vec3 Session::screenPointOf(const GameObject& o) { return Camera::worldToScreen(o.position()); }

bool Session::press(const std::string& path) {
    auto* o = find(path);
    if (!o) return false;
    pointer_ = screenPointOf(*o);
    Input::press(pointer_.x, pointer_.y);
    held_ = true;
    step();
    return true;
}

void Session::release() {
    Input::release();
    held_ = false;
    step();
}

bool Session::tap(const std::string& path) {
    if (!press(path)) return false;
    release();
    return true;
}

bool Session::drag(const std::string& path, int steps) {
    auto* o = find(path);
    if (!o || !held_) return false;
    Vec3 from = pointer_;
    Vec3 to = screenPointOf(*o);
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        // Re-read the target each step: it may move while the pointer travels.
        if (auto* now = find(path)) to = screenPointOf(*now);
        // Interpolates from the fixed start, so step 4 of 8 is halfway to the target as it stands
        // now, and the last step lands exactly on it.
        pointer_ = i == steps ? to : Vec3::lerp(from, to, float(i) / float(steps));
        Input::moveTo(pointer_.x, pointer_.y);
        step();
    }
    return true;
}

void Session::key(const std::string& name) {
    Input::keyDown(name);
    step();
}

std::optional<std::string> Session::label(const std::string& path) {
    auto* o = find(path);
    auto* l = o ? o->getComponent<Label>() : nullptr;
    if (!l) return std::nullopt;
    return l->text;
}

std::optional<std::string> Session::tag(const std::string& path) {
    auto* o = find(path);
    if (!o) return std::nullopt;
    return o->tag();
}

std::optional<bool> Session::active(const std::string& path) {
    auto* o = find(path);
    if (!o) return std::nullopt;
    return o->activeInHierarchy();
}

std::optional<std::string> Session::pref(const std::string& key) {
    auto v = Prefs::store().get(key);
    if (!v) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&*v)) return *s;
    std::ostringstream os;
    std::visit([&os](const auto& x) { os << x; }, *v);
    return os.str();
}

bool Session::prefIsString(const std::string& key) {
    auto v = Prefs::store().get(key);
    // A missing key answers false too, so callers that must tell it from a number ask pref()
    // first.
    return v && std::holds_alternative<std::string>(*v);
}

std::string Session::scene() const { return engine_.sceneName(); }

}  // namespace fc
