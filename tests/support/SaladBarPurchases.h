/*
 * Fills the preference store with the state of a fully stocked salad-bar player by writing fixed
 * purchase counts, one candy stock and one shared upgrade level. The values go to whichever store
 * fc::Prefs is using at that moment, so call it after the GameHarness is built and before load(),
 * because the scene picks up preferences as it is created.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/prefs/Prefs.h"

// The keys of a player who has bought every stove, plate place, machine, filling and candy of the salad bar's
// shop, with every upgrade at `upgradeLevel` (0 to 4) and candies in stock.
inline void buyEverythingInSaladBar(int upgradeLevel = 0, int candyStock = 60) {
    // Counted purchases hold how many are owned, while the isX_Bought keys are plain flags set to
    // 1. The six plate places and three stoves match the six locks and three stove paths
    // SaladBarPlayer looks through.
    for (auto& [key, value] : std::vector<std::pair<const char*, int>>{{"stoveCount_saladBar", 3},
                                                                       {"plateCount_saladBar", 6},
                                                                       {"teaCount_saladBar", 3},
                                                                       {"hotTeaCount_saladBar", 1},
                                                                       {"frenchFryCount_saladBar", 3},
                                                                       {"isSalad_Bought_saladBar", 1},
                                                                       {"isNodle_Bought_saladBar", 1},
                                                                       {"isNacho_Bought_saladBar", 1},
                                                                       {"isCandy1_Bought_saladBar", 1},
                                                                       {"isCandy2_Bought_saladBar", 1},
                                                                       {"isCandy3_Bought_saladBar", 1}})
        fc::Prefs::setInt(key, value);
    // Stock is kept under keys of its own, apart from the bought flags, so passing candyStock 0
    // gives a player who owns the candies but has none to serve.
    for (const char* stock : {"isCandy1_count_saladBar", "isCandy2_count_saladBar", "isCandy3_count_saladBar"})
        fc::Prefs::setInt(stock, candyStock);
    // The level is written as given, without a range check: buyEverythingInSaladBar(4, 10) puts 4
    // under each of these keys and 10 under the three stock keys.
    for (const char* upgrade :
         {"stoveUpgradeNo_saladBar", "teaMachineUpgradeNo_saladBar", "hotTeaMachineUpgradeNo_saladBar",
          "fryMachineUpgradeNo_saladBar", "rotiUpgradeNo_saladBar", "teaUpgradeNo_saladBar", "hotTeaUpgradeNo_saladBar",
          "fryUpgradeNo_saladBar", "saladUpgradeNo_saladBar", "nodleUpgradeNo_saladBar", "nachoUpgradeNo_saladBar",
          "candy1UpgradeNo_saladBar", "candy2UpgradeNo_saladBar", "candy3UpgradeNo_saladBar"})
        fc::Prefs::setInt(upgrade, upgradeLevel);
}
