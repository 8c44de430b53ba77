/*
 * Writes a fixed set of preference keys that stand for a fully stocked shop, overwriting whatever
 * values they held.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/prefs/Prefs.h"

// The keys of a player who has bought every machine, topping, plate place and dessert of the breakfast bar's
// shop, with every upgrade at `upgradeLevel` (0 to 4), desserts in stock and the guided first play behind them.
inline void buyEverythingInBreakfastBar(int upgradeLevel = 0, int dessertStock = 60) {
    // The values mix two kinds: the `_quantity` and `_Number` keys hold counts, such as 6 plate
    // places, while the bought keys are switches with 1 for owned. The four tutorial keys are set
    // to 0, which is the state of a finished tutorial.
    for (auto& [key, value] : std::vector<std::pair<const char*, int>>{{"ToasterMachine_quantity", 3},
                                                                       {"breadPlate_Number", 6},
                                                                       {"HoneyTeaMachine_quantity", 3},
                                                                       {"LemonTeaMachine_quantity", 2},
                                                                       {"DrinkMachine_quantity", 1},
                                                                       {"is_yellowSas_bought", 1},
                                                                       {"is_redSas_bought", 1},
                                                                       {"is_greenSas_bought", 1},
                                                                       {"isCupcakeBought", 1},
                                                                       {"isGujiaBought", 1},
                                                                       {"isCornBought", 1},
                                                                       {"isSandwichBought", 1},
                                                                       {"isCakeBought", 1},
                                                                       {"isTutorial", 0},
                                                                       {"isCoffeeTutorial", 0},
                                                                       {"isBurnTutorial", 0},
                                                                       {"isbreadBurnTutorial", 0}})
        fc::Prefs::setInt(key, value);
    // Desserts need both their bought switch above and a stock; with the default each of the five
    // gets 60.
    for (const char* stock :
         {"gujia_quantity", "cupcake_quantity", "cake_quantity", "corn_quantity", "sandwich_quantity"})
        fc::Prefs::setInt(stock, dessertStock);
    // All sixteen keys get the same level, unchecked: an argument of 2 writes 2 to each. The
    // spelling differs within the list, `_Upgrade_No` for machines, toast, sauces and drinks but
    // `_upgrade_No` for the five desserts, so a new key must be copied exactly.
    for (const char* upgrade :
         {"ToasterMachine_Upgrade_No", "HoneyTeaMachine_Upgrade_No", "LemonTeaMachine_Upgrade_No",
          "DrinkMachine_Upgrade_No", "toast_Upgrade_No", "yellowSas_Upgrade_No", "redSas_Upgrade_No",
          "greenSas_Upgrade_No", "honeyTea_Upgrade_No", "lemonTea_Upgrade_No", "coldDrink_Upgrade_No",
          "cupcake_upgrade_No", "gujia_upgrade_No", "corn_upgrade_No", "cake_upgrade_No", "sandwich_upgrade_No"})
        fc::Prefs::setInt(upgrade, upgradeLevel);
}
