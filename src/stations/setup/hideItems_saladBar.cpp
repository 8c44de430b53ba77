/*
 * Applies the salad bar's purchases to the scene at start. Tea machines and stoves show from the
 * front of their lists by count, plate locks disappear from the front by count, and the remaining
 * objects are switched by a nonzero count or a bought flag.
 */
#include "hideItems_saladBar.h"

#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(hideItems_saladBar)

namespace {
void show(const std::vector<fc::Ref<fc::GameObject>>& v, size_t i, bool on) {
    if (i < v.size()) fc::setActive(v[i], on);
}

void machinesByCount(const std::vector<fc::Ref<fc::GameObject>>& machines, int count) {
    // A count of 0 is out of range and leaves the machines as they were; 2 shows the first two and
    // hides the third.
    if (count < 1 || count > 3) return;
    for (int i = 0; i < 3; ++i) show(machines, size_t(i), i < count);
}

void placesByCount(const std::vector<fc::Ref<fc::GameObject>>& locks, int count) {
    // An empty list returns here for any count. With 3 locks, count 2 hides locks 0 and 1 and
    // shows lock 2.
    if (count < 1 || count > int(locks.size())) return;
    for (int i = 0; i < int(locks.size()); ++i) show(locks, size_t(i), i >= count);
}
}  // namespace

void hideItems_saladBar::describe(fc::Fields& f) {
    f.field("teaMachine", teaMachine);
    f.field("hotTeaMachine", hotTeaMachine);
    f.field("stoves", stoves);
    f.field("rotiPlate_lock", rotiPlate_lock);
    f.field("frenchFrydata", frenchFrydata);
    f.field("roti_toppings", roti_toppings);
    f.field("candy1_bowl", candy1_bowl);
    f.field("candy2_bowl", candy2_bowl);
    f.field("candy3_bowl", candy3_bowl);
}

void hideItems_saladBar::start() {
    machinesByCount(teaMachine, fc::Prefs::getInt("teaCount_saladBar"));
    fc::setActive(hotTeaMachine, fc::Prefs::getInt("hotTeaCount_saladBar") != 0);
    machinesByCount(stoves, fc::Prefs::getInt("stoveCount_saladBar"));
    placesByCount(rotiPlate_lock, fc::Prefs::getInt("plateCount_saladBar"));
    fc::setActive(frenchFrydata, fc::Prefs::getInt("frenchFryCount_saladBar") != 0);
    const char* fillings[] = {"isSalad_Bought_saladBar", "isNodle_Bought_saladBar", "isNacho_Bought_saladBar"};
    // roti_toppings must list its objects in the order of fillings.
    for (size_t i = 0; i < 3; ++i) show(roti_toppings, i, prefFlag(fillings[i]));
    fc::setActive(candy1_bowl, prefFlag("isCandy1_Bought_saladBar"));
    fc::setActive(candy2_bowl, prefFlag("isCandy2_Bought_saladBar"));
    fc::setActive(candy3_bowl, prefFlag("isCandy3_Bought_saladBar"));
}
