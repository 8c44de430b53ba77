/*
 * Puts sea food into the boiling pots. A tap is matched by the object's name and goes to putInPot,
 * which first brings the pot tags up to date, then takes a free pot, creates the food and turns
 * the pot's animations up. The table of foods is static, so each source sees the pots filled by
 * the others.
 */
#include "mainFoodtaping_forth.h"

#include <vector>

#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"

FC_REGISTER_COMPONENT(mainFoodtaping_forth)

fc::Ref<fc::GameObject> mainFoodtaping_forth::food11, mainFoodtaping_forth::food12, mainFoodtaping_forth::food13,
    mainFoodtaping_forth::food21, mainFoodtaping_forth::food22, mainFoodtaping_forth::food23,
    mainFoodtaping_forth::food31, mainFoodtaping_forth::food32, mainFoodtaping_forth::food33;

// The first index is the food and the second the pot, so foodIn(2, 3) is food23. Numbers out of
// range give a shared spare ref that is cleared on every such call, so nothing written to it
// lasts.
fc::Ref<fc::GameObject>& mainFoodtaping_forth::foodIn(int food, int pot) {
    static fc::Ref<fc::GameObject> none;
    fc::Ref<fc::GameObject>* all[3][3] = {
        {&food11, &food12, &food13}, {&food21, &food22, &food23}, {&food31, &food32, &food33}};
    if (food < 1 || food > 3 || pot < 1 || pot > 3) return none = {};
    return *all[food - 1][pot - 1];
}

void mainFoodtaping_forth::describe(fc::Fields& f) {
    f.field("food1_p", food1_p);
    f.field("food2_p", food2_p);
    f.field("food3_p", food3_p);
    f.method("chkFood1_place", [this] { chkFood1_place(); });
    f.method("chkFood2_place", [this] { chkFood2_place(); });
    f.method("chkFood3_place", [this] { chkFood3_place(); });
}

void mainFoodtaping_forth::awake() {
    // Pots not bought are hidden, and found all the same.
    fc::Ref<fc::GameObject>* pots[] = {&pot1, &pot2, &pot3};
    for (int k = 1; k <= 3; ++k)
        if (fc::GameObject* p = fc::GameObject::findAny("boilingPot/pot" + std::to_string(k))) *pots[k - 1] = p->ref();
    // A new scene starts with empty pots, whatever the last scene left.
    for (int n = 1; n <= 3; ++n)
        for (int p = 1; p <= 3; ++p) foodIn(n, p) = {};
}

fc::GameObject* mainFoodtaping_forth::pot(int k) const {
    return k == 1 ? pot1.get() : k == 2 ? pot2.get() : k == 3 ? pot3.get() : nullptr;
}

// The high and low animations are switched as opposites, so one pair shows at a time. A null pot
// is allowed, as potNumber may have found none.
void mainFoodtaping_forth::showPotBusy(fc::GameObject* pot, bool busy) {
    if (!pot) return;
    fc::setActive(pot->child("burn_anim"), busy);
    fc::setActive(pot->child("boiling_anim"), busy);
    fc::setActive(pot->child("burn_anim_low"), !busy);
    fc::setActive(pot->child("boiling_anim_low"), !busy);
}

void mainFoodtaping_forth::onPointerDown() {
    const std::string& name = gameObject()->name();
    if (name == "food1")
        chkFood1_place();
    else if (name == "food2")
        chkFood2_place();
    else if (name == "food3")
        chkFood3_place();
}

void mainFoodtaping_forth::chk_emptyPlace() {
    const int bought = fc::Prefs::getInt("potCount_forth");
    for (int p = 1; p <= 3; ++p) {
        // Pot 1 is looked at whatever the count says. With two bought, pot 3 is passed over and
        // its tag stays as it is.
        if (p > 1 && bought < p) continue;
        fc::GameObject* marker = pot(p);
        if (!marker || marker->compareTag(kEmptyTag)) continue;
        // A pot is free only when none of the three foods is in it; looking at this source's own
        // food alone would free a pot that another source filled.
        if (!foodIn(1, p) && !foodIn(2, p) && !foodIn(3, p)) marker->setTag(kEmptyTag);
    }
}

void mainFoodtaping_forth::putInPot(int food) {
    chk_emptyPlace();
    std::vector<fc::GameObject*> pots{pot(1), pot(2), pot(3)};
    const int k = StationSlots::firstFree(pots, fc::Prefs::getInt("potCount_forth"));
    // With no pot to take, the tap passes without a sound.
    if (k == 0) return;
    fc::GameObject* p = pots[size_t(k - 1)];
    p->setTag(kFilledTag);
    fc::GameObject* place = p->child("place");
    const std::string& tmpl = food == 1 ? food1_p : food == 2 ? food2_p : food3_p;
    fc::GameObject* made = fc::Resources::instantiate(tmpl, fc::GameObject::find("level_1"));
    if (place) {
        // The food must lie exactly on "place": mainfood_making_forth::potNumber later finds the
        // pot by comparing these two positions.
        made->setPosition(place->position());
        made->setLocalScale(place->localScale());
        setSortingOrder(made, sortingOrderOf(place));
    }
    // The name goes along to the plate, where chkEmptyPlate gives it to the food slot.
    made->setName("food" + std::to_string(food));
    // This ref keeps the pot taken; once it is empty, chk_emptyPlace frees the pot.
    foodIn(food, k) = made->ref();
    showPotBusy(p, true);
}
