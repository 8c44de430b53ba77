/*
 * Loads the pizza oven with a raw base. The oven's tag is the lock between this source and
 * pizzaBase_generator_forth: it is set to filled here, and the oven sets it back when the base
 * leaves.
 */
#include "pizzaBase_forth.h"

#include "pizzaBase_generator_forth.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(pizzaBase_forth)

void pizzaBase_forth::describe(fc::Fields& f) {
    f.field("pizzaMachine", pizzaMachine);
    f.field("rawPizzaBase_p", rawPizzaBase_p);
}

void pizzaBase_forth::start() {
    if (pizzaMachine) PGF = pizzaMachine->getComponentRef<pizzaBase_generator_forth>();
}

void pizzaBase_forth::onPointerDown() {
    fc::GameObject* oven = pizzaMachine.get();
    pizzaBase_generator_forth* gen = PGF.get();
    if (!oven || !gen || !oven->compareTag(kEmptyTag)) return;
    oven->setTag(kFilledTag);
    // May start before the base exists, because the baking routine waits a second before it looks
    // for it.
    gen->startPizzaMaking();
    fc::GameObject* raw = fc::Resources::instantiate(rawPizzaBase_p, oven);
    if (fc::GameObject* place = oven->child("place")) raw->setLocalPosition(place->localPosition());
    fc::setActive(oven->child("glass_on"), true);
    // The oven finds its base by this very name.
    raw->setName("rawPizza_base");
    rawPizzaBase = raw->ref();
}
