/*
 * Turns a tap into one cup at a place looked up once in awake(). The place's tag is the gate: a
 * tap works only while it is the empty tag, and nothing here sets it back.
 */
#include "newcoffee_gen.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(newcoffee_gen)

void newcoffee_gen::awake() {
    fc::GameObject* place = fc::GameObject::find("beer_place1");
    if (!place) place = fc::GameObject::findAny("beer_place1");
    beerPlace = place ? place->ref() : fc::Ref<fc::GameObject>{};
    if (place) fc::setActive(place->child("beer_anim"), false);
}

void newcoffee_gen::onPointerDown() {
    fc::GameObject* place = beerPlace.get();
    if (!place || !place->compareTag(kEmptyTag)) return;
    fc::setActive(place->child("beer_anim"), true);
    // Marked in the same tap, so a quick second tap finds the place taken.
    place->setTag(kFilledTag);
    fc::GameObject* c = fc::Resources::instantiate("breakFast_special/beer", place->position());
    c->setLocalScale(place->localScale());
    c->setName("beer");
    cup = c->ref();
}
