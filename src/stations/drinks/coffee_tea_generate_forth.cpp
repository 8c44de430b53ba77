/*
 * Pours juice from the machine that was tapped. onPointerDown() chooses a generate method by the
 * object's name, that method checks the owned count, and both end in pour(), which makes the cup,
 * starts the machine's animation and marks it filled. The `cup` ref kept from one pour is what the
 * next tap uses to judge whether the machine is free.
 */
#include "coffee_tea_generate_forth.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"

FC_REGISTER_COMPONENT(coffee_tea_generate_forth)

void coffee_tea_generate_forth::describe(fc::Fields& f) {
    f.field("juice1_p", juice1_p);
    f.field("juice2_p", juice2_p);
    f.method("generate_tea1_onTap", [this] { generate_tea1_onTap(); });
    f.method("generate_tea2_onTap", [this] { generate_tea2_onTap(); });
}

void coffee_tea_generate_forth::awake() {
    // The second machine is hidden until bought, and found all the same.
    if (fc::GameObject* m = fc::GameObject::findAny("teaGenerator/tea_place1")) tea_place1 = m->ref();
    if (fc::GameObject* m = fc::GameObject::findAny("teaGenerator/tea_place2")) tea_place2 = m->ref();
}

void coffee_tea_generate_forth::onPointerDown() {
    const std::string& name = gameObject()->name();
    if (name == "tea_place1")
        generate_tea1_onTap();
    else if (name == "tea_place2")
        generate_tea2_onTap();
}

void coffee_tea_generate_forth::generate_tea1_onTap() {
    // One count covers both machines: at 1 only juice 1 pours, and from 2 on juice 2 does too.
    if (fc::Prefs::getInt("tea_count_forth") > 0) pour(juice1_p, "juice1");
}

void coffee_tea_generate_forth::generate_tea2_onTap() {
    if (fc::Prefs::getInt("tea_count_forth") > 1) pour(juice2_p, "juice2");
}

void coffee_tea_generate_forth::pour(const std::string& cupTemplate, const char* cupName) {
    fc::GameObject* machine = gameObject();
    // Has to precede the tag test, because it can correct a tag that no longer fits the last cup.
    StationSlots::repair(machine, cup);
    if (!machine->compareTag(kEmptyTag)) return;
    fc::setActive(machine->child("tea_anim"), true);
    machine->setTag(kFilledTag);
    fc::GameObject* made = fc::Resources::instantiate(cupTemplate, machine);
    // Without a "place" child the cup stays where instantiate() put it.
    if (fc::GameObject* place = machine->child("place")) made->setPosition(place->position());
    made->setLocalScale(machine->localScale());
    made->setName(cupName);
    made->setParent(fc::GameObject::find("level_1"), true);
    cup = made->ref();
    // The moving parts are optional: the cup is already made and remembered by now, so a machine
    // without this layer still serves.
    if (fc::GameObject* layer = machine->child("moving_layer")) {
        if (auto* anim = layer->getComponent<fc::Animator>()) anim->setEnabled(true);
        fc::setActive(layer->child("handle_on"), true);
        fc::setActive(layer->child("handle_off"), true);
    }
}
