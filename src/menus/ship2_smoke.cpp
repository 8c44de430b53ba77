/*
 * Animates one smoke puff as a function of its age. onEnable resets the age and starts the timed
 * routine; update wraps the age into a cycle and computes position, scale and alpha from the
 * placement it remembered on its first run. Nothing is added up from frame to frame except the
 * age.
 */
#include "ship2_smoke.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

FC_REGISTER_COMPONENT(ship2_smoke)

void ship2_smoke::awake() {
    registerRoutine("generate_smoke", [this] { return generate_smoke(); });
}

void ship2_smoke::onEnable() {
    age_ = 0;
    startRoutine("generate_smoke");
}

void ship2_smoke::update() {
    auto* look = getComponent<fc::Image>();
    // Captured once, before the first write below. Reading these values again later would take an
    // already shifted and faded puff as the new origin.
    if (!placed_) {
        home_ = gameObject()->localPosition();
        alpha_ = look ? look->color.a : 1;
        placed_ = true;
    }
    // The remainder is kept instead of jumping to 0, so the cycle length holds at any frame rate:
    // an age of 1.9 plus a 0.3 s frame gives 0.2, and t is 0.1.
    age_ = std::fmod(age_ + fc::Time::deltaTime(), kCycle);
    const float t = age_ / kCycle;
    gameObject()->setLocalPosition(home_ + fc::Vec3{kDrift * t, kRise * t, 0});
    // Grows from 1 to just under 1.8, then drops back to 1 when the age wraps; alpha is near 0 at
    // that moment, which hides the jump.
    gameObject()->setLocalScale({1 + kSwell * t, 1 + kSwell * t, 1});
    if (look) look->color.a = alpha_ * (1 - t);
}

fc::Routine ship2_smoke::generate_smoke() {
    co_await fc::Wait::seconds(3);
    // Hiding ends this routine; showing again starts the next one.
    gameObject()->setActive(false);
    gameObject()->setActive(true);
    stopRoutine("generate_smoke");
}
