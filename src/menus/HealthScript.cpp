/*
 * Each frame the ratio of two floats becomes the vertical scale of the first child; start() sets
 * both to 100, over any earlier value.
 */
#include "HealthScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(HealthScript)

void HealthScript::describe(fc::Fields& f) {
    f.field("health", health);
    f.field("maxHealth", maxHealth);
}

void HealthScript::start() {
    health = 100;
    maxHealth = 100;
}

void HealthScript::update() {
    if (health > 0 && maxHealth > 0) redx = health / maxHealth;
    if (fc::GameObject* bar = gameObject()->childAt(0)) bar->setLocalScale({1, redx, 1});
}
