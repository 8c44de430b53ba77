/*
 * Writes a fixed set of integer preferences: first the counts and bought flags, then the candy
 * stock, then the upgrade numbers. Only the last two groups depend on the arguments. Keys outside
 * these lists are left as they were, so earlier settings of a test remain.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/prefs/Prefs.h"

// The keys of a player who has bought every pot, food, topping, plate and pizza place, both juice machines,
// the oven and both candies of the sea-food restaurant, with every upgrade at `upgradeLevel` (0 to 4).
inline void buyEverythingInSeaFood(int upgradeLevel = 0, int candyStock = 60) {
    // The counts agree with the objects SeaFoodPlayer looks for: three pots, four plate locks and
    // three pizza place locks. The list is a temporary that the range-for keeps alive until its
    // end, so its elements can be bound by reference.
    for (auto& [key, value] : std::vector<std::pair<const char*, int>>{{"potCount_forth", 3},
                                                                       {"plateCount_forth", 4},
                                                                       {"pizza_count_forth", 3},
                                                                       {"ispizzaMachine_Bought_forth", 1},
                                                                       {"tea_count_forth", 2},
                                                                       {"isfood2Bought_forth", 1},
                                                                       {"isfood3Bought_forth", 1},
                                                                       {"isTopping1Bought_forth", 1},
                                                                       {"isTopping2Bought_forth", 1},
                                                                       {"isTopping3Bought_forth", 1},
                                                                       {"isTopping4Bought_forth", 1},
                                                                       {"ispizzaTop1_Bought_forth", 1},
                                                                       {"ispizzaTop2_Bought_forth", 1},
                                                                       {"ispizzaTop3_Bought_forth", 1},
                                                                       {"isCandy1_Bought_forth", 1},
                                                                       {"isCandy2_Bought_forth", 1}})
        fc::Prefs::setInt(key, value);
    // Both candies get the same stock, written as given, without a range check.
    fc::Prefs::setInt("isCandy1_count_forth", candyStock);
    fc::Prefs::setInt("isCandy2_count_forth", candyStock);
    // Every upgrade gets the same number. Nothing here holds it to the range named above, so the
    // caller has to.
    for (const char* upgrade :
         {"potUpgradeNo_forth", "drinkMachine1UpgradeNo_forth", "drinkMachine2UpgradeNo_forth",
          "pizzaMachineUpgradeNo_forth", "food1UpgradeNo_forth", "food2UpgradeNo_forth", "food3UpgradeNo_forth",
          "mt1UpgradeNo_forth", "mt2UpgradeNo_forth", "mt3UpgradeNo_forth", "mt4UpgradeNo_forth",
          "pizzaUpgradeNo_forth", "pizzaTopping1UpgradeNo_forth", "pizzaTopping2UpgradeNo_forth",
          "pizzaTopping3UpgradeNo_forth", "rs1UpgradeNo_forth", "rs2UpgradeNo_forth", "drink1UpgradeNo_forth",
          "drink2UpgradeNo_forth"})
        fc::Prefs::setInt(upgrade, upgradeLevel);
}
