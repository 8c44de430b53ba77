/*
 * Moves a drop down each frame and, in start, schedules its removal if its name has a lifetime.
 */
#include "destroy_particle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

FC_REGISTER_COMPONENT(destroy_particle)

float destroy_particle::lifetimeOf(const std::string& name) {
    if (name == "coffee_particle") return 0.45f;
    if (name == "tea_particle") return 0.4f;
    if (name == "beer_particle") return 0.28f;
    return -1;
}

void destroy_particle::start() {
    float life = lifetimeOf(gameObject()->name());
    if (life >= 0) fc::GameObject::destroy(gameObject(), life);
}

void destroy_particle::update() {
    fc::Vec3 p = gameObject()->localPosition();
    // Scaled by frame time, so the fall does not depend on frame rate: a "coffee_particle" drops
    // about 0.16 units in its 0.45 s.
    p.y -= kFallSpeed * fc::Time::deltaTime();
    gameObject()->setLocalPosition(p);
}
