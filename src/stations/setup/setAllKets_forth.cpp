/*
 * Gives the sea-food restaurant's preferences their starting values in awake. The writes go
 * through seed, which leaves an existing key alone, so running this again does not reset a
 * player's progress; a key that has been removed gets its default back.
 */
#include "setAllKets_forth.h"

#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(setAllKets_forth)

namespace {
void seed(const char* key, int value) {
    // A stored 0 counts as present, so it is kept.
    if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, value);
}
}  // namespace

void setAllKets_forth::awake() {
    // Bools are the ints 1 and 0.
    for (const char* k : {"isForthRestoBought", "isCandy1_Bought_forth", "isCandy2_Bought_forth"}) seed(k, 0);
    seed("isCandy1_count_forth", 0);
    seed("isCandy2_count_forth", 0);
    // Flag and count start in agreement, so hideItems_forth::start has nothing to bring into line
    // on fresh preferences.
    seed("ispizzaMachine_Bought_forth", 0);
    seed("pizza_count_forth", 0);
    seed("pizzaMakingTime_forth", 8);
    seed("pizzaBurningTime_forth", 8);
    for (const char* k : {"ispizzaTop1_Bought_forth", "ispizzaTop2_Bought_forth", "ispizzaTop3_Bought_forth"})
        seed(k, 0);
    // For this value hideItems_forth::start hides tea2Data.
    seed("tea_count_forth", 1);
    seed("teaMakingTime_forth", 8);
    seed("teaMakingTime2_forth", 8);
    // Plates and pots start at 1 because hideItems_forth ignores 0 for them; 1 hides the first
    // plate lock and shows the first boiler.
    seed("plateCount_forth", 1);
    seed("potCount_forth", 1);
    seed("potCookingTime_forth", 8);
    seed("potBurningTime_forth", 8);
    for (const char* k : {"isTopping1Bought_forth", "isTopping2Bought_forth", "isTopping3Bought_forth",
                          "isTopping4Bought_forth", "isfood2Bought_forth", "isfood3Bought_forth"})
        seed(k, 0);
    for (const char* k : {"potUpgradeNo_forth", "drinkMachine1UpgradeNo_forth", "drinkMachine2UpgradeNo_forth",
                          "pizzaMachineUpgradeNo_forth", "food1UpgradeNo_forth", "food2UpgradeNo_forth",
                          "food3UpgradeNo_forth", "mt1UpgradeNo_forth", "mt2UpgradeNo_forth", "mt3UpgradeNo_forth",
                          "mt4UpgradeNo_forth", "pizzaUpgradeNo_forth", "pizzaTopping1UpgradeNo_forth",
                          "pizzaTopping2UpgradeNo_forth", "pizzaTopping3UpgradeNo_forth", "rs1UpgradeNo_forth",
                          "rs2UpgradeNo_forth", "drink1UpgradeNo_forth", "drink2UpgradeNo_forth"})
        seed(k, 0);
}
