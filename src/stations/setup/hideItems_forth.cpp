/*
 * Applies the sea-food restaurant's purchases to the scene at start, after bringing the two pizza
 * oven preferences into agreement. Toppings switch together with their locks, boilers follow a
 * count, and plate and pizza places lose their locks from the front of the list. The oven step
 * writes preferences, so it has to stay ahead of the code that reads them.
 */
#include "hideItems_forth.h"

#include "hideItemsMode1.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(hideItems_forth)

namespace {
void show(const std::vector<fc::Ref<fc::GameObject>>& v, size_t i, bool on) {
    if (i < v.size()) fc::setActive(v[i], on);
}
// A bought item shows and its lock hides; one not bought the other way round.
void boughtWithLock(const std::vector<fc::Ref<fc::GameObject>>& items,
                    const std::vector<fc::Ref<fc::GameObject>>& locks, size_t i, bool bought) {
    show(items, i, bought);
    show(locks, i, !bought);
}
}  // namespace

void hideItems_forth::describe(fc::Fields& f) {
    f.field("mainTopping", mainTopping);
    f.field("mainToppingLock", mainToppingLock);
    f.field("mainFood", mainFood);
    f.field("pizzaToping", pizzaToping);
    f.field("pizzaTopingLock", pizzaTopingLock);
    f.field("pizzalock", pizzalock);
    f.field("pizzaData", pizzaData);
    f.field("tea2Data", tea2Data);
    f.field("boilers", boilers);
    f.field("pizzaBaseLock", pizzaBaseLock);
    f.field("plateLock", plateLock);
}

void hideItems_forth::placesByCount(const std::vector<fc::Ref<fc::GameObject>>& locks, int count) {
    const int n = static_cast<int>(locks.size());
    // A count above the list's size is refused, not capped. With 4 locks, count 1 hides lock 0 and
    // shows 1 to 3; count 4 hides all.
    if (count < 1 || count > n) return;
    for (int i = 0; i < n; ++i) show(locks, size_t(i), i >= count);
}

void hideItems_forth::start() {
    // The oven's two keys say the same thing once they are brought into line.
    if (fc::Prefs::getInt("pizza_count_forth") >= 1) setPrefFlag("ispizzaMachine_Bought_forth", true);
    // Reads the flag that the line above may just have set. A count of 2 sets the flag and stays
    // 2; a set flag with count 0 gets count 1; with the flag unset and count 0 nothing is written.
    if (prefFlag("ispizzaMachine_Bought_forth") && fc::Prefs::getInt("pizza_count_forth") == 0)
        fc::Prefs::setInt("pizza_count_forth", 1);

    // Slot i goes with key number i + 1, so slot 0 reads isTopping1Bought_forth.
    for (int i = 0; i < 4; ++i)
        boughtWithLock(mainTopping, mainToppingLock, size_t(i),
                       prefFlag("isTopping" + std::to_string(i + 1) + "Bought_forth"));
    show(mainFood, 0, prefFlag("isfood2Bought_forth"));
    show(mainFood, 1, prefFlag("isfood3Bought_forth"));
    for (int i = 0; i < 3; ++i)
        boughtWithLock(pizzaToping, pizzaTopingLock, size_t(i),
                       prefFlag("ispizzaTop" + std::to_string(i + 1) + "_Bought_forth"));
    const bool oven = prefFlag("ispizzaMachine_Bought_forth");
    fc::setActive(pizzalock, !oven);
    fc::setActive(pizzaData, oven);
    fc::setActive(tea2Data, fc::Prefs::getInt("tea_count_forth") != 1);
    hideItemsMode1::machinesByCount(boilers, fc::Prefs::getInt("potCount_forth"));
    // A count of 0, as before the oven is bought, is ignored and leaves these locks as they were.
    placesByCount(pizzaBaseLock, fc::Prefs::getInt("pizza_count_forth"));
    placesByCount(plateLock, fc::Prefs::getInt("plateCount_forth"));
}
