/*
 * Gives the salad bar's preferences their starting values in awake, through helpers that skip keys
 * already present. Plates, tea machines and stoves start at a count of one, while the other
 * machines, the fillings and the candies start unbought.
 */
#include "setAllKeys_saladBar.h"

#include "SeedKeys.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(setAllKeys_saladBar)

void setAllKeys_saladBar::awake() {
    seedBool("isSaladBarBought", false);
    // hideItems_saladBar ignores 0 for plates, tea machines and stoves, so those three need a
    // default of at least 1.
    seedInt("plateCount_saladBar", 1);
    seedInt("teaCount_saladBar", 1);
    seedInt("hotTeaCount_saladBar", 0);
    seedInt("coldrinkCount_saladBar", 0);
    seedInt("frenchFryCount_saladBar", 0);
    seedInt("stoveCount_saladBar", 1);
    for (const char* k : {"stoveMakingTime_saladBar", "stoveBurningTime_saladBar", "teaMakingTime_saladBar",
                          "hotTeaMakingTime_saladBar", "coldrinkTime_saladBar", "frenchFryTime_saladBar"})
        seedInt(k, 8);
    for (const char* k : {"isCandy1_Bought_saladBar", "isCandy2_Bought_saladBar", "isCandy3_Bought_saladBar"})
        seedBool(k, false);
    // Stock is there before the purchase: puddingGenerator_saladBar lays out nothing until the
    // bought flag is set, then has 8 portions to draw on. A candy sold down to 0 keeps its key and
    // is not refilled here.
    for (const char* k : {"isCandy1_count_saladBar", "isCandy2_count_saladBar", "isCandy3_count_saladBar"})
        seedInt(k, 8);
    for (const char* k : {"isSalad_Bought_saladBar", "isNodle_Bought_saladBar", "isNacho_Bought_saladBar"})
        seedBool(k, false);
    for (const char* k :
         {"stoveUpgradeNo_saladBar", "teaMachineUpgradeNo_saladBar", "hotTeaMachineUpgradeNo_saladBar",
          "fryMachineUpgradeNo_saladBar", "rotiUpgradeNo_saladBar", "teaUpgradeNo_saladBar", "hotTeaUpgradeNo_saladBar",
          "fryUpgradeNo_saladBar", "saladUpgradeNo_saladBar", "nodleUpgradeNo_saladBar", "nachoUpgradeNo_saladBar",
          "candy1UpgradeNo_saladBar", "candy2UpgradeNo_saladBar", "candy3UpgradeNo_saladBar"})
        seedInt(k, 0);
}
