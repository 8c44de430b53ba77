/*
 * Makes tea, hot tea or beer at the salad-bar machine whose object was tapped. onPointerDown()
 * checks name and owned count, the matching generate method asks idle() whether the machine is
 * free and starts its animation, and makeCup() creates the cup for all of them. The machine's tag
 * and the `cup` ref together carry the busy state from one tap to the next.
 */
#include "coffee_tea_generate_saladBar.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"

FC_REGISTER_COMPONENT(coffee_tea_generate_saladBar)

void coffee_tea_generate_saladBar::describe(fc::Fields& f) {
    f.field("tea_P", tea_P);
    f.field("hotTea_P", hotTea_P);
    f.field("beer_P", beer_P);
}

void coffee_tea_generate_saladBar::awake() {
    auto found = [](const char* name) {
        fc::GameObject* o = fc::GameObject::findAny(name);
        return o ? o->ref() : fc::Ref<fc::GameObject>{};
    };
    tea_place1 = found("tea_place1");
    tea_place2 = found("tea_place2");
    tea_place3 = found("tea_place3");
    hotTea_place = found("hotTea_place");
    beer_place1 = found("beer_place1");
}

void coffee_tea_generate_saladBar::onPointerDown() {
    const std::string& name = gameObject()->name();
    // The default of 1 stands for the first tea machine, which is not checked against the count.
    // With nothing stored, tea_place2 (needs more than 1) and tea_place3 (more than 2) ignore
    // taps.
    const int teas = fc::Prefs::getInt("teaCount_saladBar", 1);
    if (name == "tea_place1")
        generate_tea1_onTap();
    else if (name == "tea_place2" && teas > 1)
        generate_tea2_onTap();
    else if (name == "tea_place3" && teas > 2)
        generate_tea3_onTap();
    else if (name == "hotTea_place" && fc::Prefs::getInt("hotTeaCount_saladBar") > 0)
        generate_coffee_mode1_onTap();
    else if (name == "beer_place1" && fc::Prefs::getInt("coldrinkCount_saladBar") > 0)
        generate_beer1_onTap();
}

bool coffee_tea_generate_saladBar::idle() {
    // The repair comes first so that the answer rests on the state of the last cup and not on an
    // outdated tag. Callers ask before they start any animation, so a tap on a busy machine
    // changes nothing visible.
    StationSlots::repair(gameObject(), cup);
    return gameObject()->compareTag(kEmptyTag);
}

void coffee_tea_generate_saladBar::makeTea(int k) {
    if (!idle()) return;
    fc::GameObject* m = gameObject();
    fc::setActive(m->child("tea_anim"), true);
    if (fc::GameObject* handle = m->child("teaM/handle"))
        if (auto* anim = handle->getComponent<fc::Animator>()) {
            anim->setEnabled(true);
            anim->setBool("down", false);
        }
    // The number goes into the cup's name, so tea_place2 yields "tea2"; hot tea and beer use plain
    // names.
    makeCup(tea_P, "tea" + std::to_string(k), false);
}

void coffee_tea_generate_saladBar::generate_coffee_mode1_onTap() {
    if (!idle()) return;
    fc::GameObject* m = gameObject();
    if (fc::GameObject* upper = m->child("kettle/upper"))
        if (auto* anim = upper->getComponent<fc::Animator>()) anim->setEnabled(true);
    fc::setActive(m->child("kettle/smoke"), true);
    makeCup(hotTea_P, "hotTea", true);
}

void coffee_tea_generate_saladBar::generate_beer1_onTap() {
    if (!idle()) return;
    fc::setActive(gameObject()->child("beer_anim"), true);
    makeCup(beer_P, "beer", true);
}

void coffee_tea_generate_saladBar::makeCup(const std::string& path, const std::string& name, bool scaleOfPlace) {
    fc::GameObject* m = gameObject();
    fc::GameObject* place = m->child("place");
    m->setTag(kFilledTag);
    // A machine without a "place" child puts the cup at its own position, and the scale below then
    // falls back to the machine's as well, even if `scaleOfPlace` is true.
    fc::GameObject* c = fc::Resources::instantiate(path, place ? place->position() : m->position());
    c->setLocalScale(scaleOfPlace && place ? place->localScale() : m->localScale());
    if (fc::GameObject* room = fc::GameObject::findAny("level_1")) c->setParent(room, true);
    c->setName(name);
    // idle() hands this ref to the repair on the next tap, so it must always be the newest cup.
    cup = c->ref();
}
