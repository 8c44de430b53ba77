/*
 * Gives a fresh install its starting values, each through a helper that first checks whether the
 * key exists. The seeding of the three restaurants runs inside one batch together with the coins
 * and the score, and the batch is committed at the end. Running it again changes nothing that is
 * already stored, so it can be called at each launch, and a key added here later reaches existing
 * installs too.
 */
#include "FirstRunDefaults.h"

#include <initializer_list>
#include <vector>

#include "core/PrefCodec.h"
#include "platform/prefs/Prefs.h"

namespace {

// The test is for the key and not for its value, so a stored 0, such as a stock that has been used
// up, is not filled again.
void seedInt(const char* key, int value) {
    if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, value);
}
void seedInts(std::initializer_list<const char*> keys, int value) {
    for (const char* k : keys) seedInt(k, value);
}
void seedBools(std::initializer_list<const char*> keys, bool value) {
    for (const char* k : keys)
        if (!fc::Prefs::hasKey(k)) PrefCodec::storeBool(k, value);
}
// An unlock array with level 1 open and a star array of zeros, each only where missing.
void seedLevels(const char* unlockKey, const char* starKey, int levels) {
    // One array serves both keys: it is stored with level 1 open, then that entry is cleared and
    // it is stored as the stars. The levels count must be at least 1 for a[0] to exist.
    std::vector<int> a(levels, 0);
    a[0] = 1;
    if (!fc::Prefs::hasKey(unlockKey)) PrefCodec::storeIntArray(unlockKey, a);
    a[0] = 0;
    if (!fc::Prefs::hasKey(starKey)) PrefCodec::storeIntArray(starKey, a);
}

void seedBreakfastBar() {
    seedInts({"ToasterMachine_Upgrade_No", "HoneyTeaMachine_Upgrade_No", "LemonTeaMachine_Upgrade_No",
              "DrinkMachine_Upgrade_No", "toast_Upgrade_No", "lemonTea_Upgrade_No", "honeyTea_Upgrade_No",
              "coldDrink_Upgrade_No", "yellowSas_Upgrade_No", "greenSas_Upgrade_No", "redSas_Upgrade_No",
              "cupcake_upgrade_No", "gujia_upgrade_No", "corn_upgrade_No", "cake_upgrade_No", "sandwich_upgrade_No"},
             0);
    // These three start at 1, so the player owns one of each from the beginning; the machines and
    // stocks below start at 0.
    seedInt("breadPlate_Number", 1);
    seedInt("ToasterMachine_quantity", 1);
    seedInt("HoneyTeaMachine_quantity", 1);
    seedInts({"LemonTeaMachine_quantity", "DrinkMachine_quantity", "cupcake_quantity", "gujia_quantity",
              "corn_quantity", "cake_quantity", "sandwich_quantity"},
             0);
    seedBools({"is_yellowSas_bought", "is_greenSas_bought", "is_redSas_bought", "isCupcakeBought", "isGujiaBought",
               "isCornBought", "isCakeBought", "isSandwichBought"},
              false);
    // Starts set because the cloud merge can only turn this flag off. The three flags after it
    // start cleared, as the merge can only turn those on.
    seedBools({"isTutorial"}, true);
    seedBools({"isCoffeeTutorial", "isBurnTutorial", "isbreadBurnTutorial"}, false);
}

void seedCupcakeShop() {
    seedInt("totalItemTypeBought", 0);
    // Base and filling start with one bought, while the other cupcake parts start with none.
    seedInts({"baseBuyCount", "baseFillBuyCount"}, 1);
    seedInts({"creamBuyCount",      "icingBuyCount",          "fruitBuyCount",       "toppingsBuyCount",
              "PuddingBuyCount",    "sweetBallCount_cupcake", "cookieCount_cupcake", "colorcandyCount_cupcake",
              "base_upgradeNo",     "baseFill_upgradeNo",     "cream_upgradeNo",     "icing_upgradeNo",
              "fruits1_upgradeNo",  "fruits2_upgradeNo",      "fruits3_upgradeNo",   "topping1_upgradeNo",
              "topping2_upgradeNo", "topping3_upgradeNo",     "Pudding1_upgradeNo",  "Pudding2_upgradeNo",
              "Pudding3_upgradeNo"},
             0);
    // Follows the same rule as isTutorial: set at first, and cleared by a merge when the cloud
    // text says False.
    seedBools({"isTutorial_cupcake"}, true);
}

void seedSaladBar() {
    seedBools({"isSaladBarBought", "isCandy1_Bought_saladBar", "isCandy2_Bought_saladBar", "isCandy3_Bought_saladBar",
               "isSalad_Bought_saladBar", "isNodle_Bought_saladBar", "isNacho_Bought_saladBar"},
              false);
    // One plate, one tea and, below, one stove are there from the start; the hot tea, cold drink
    // and fryer counts begin at 0.
    seedInts({"plateCount_saladBar", "teaCount_saladBar"}, 1);
    seedInts({"hotTeaCount_saladBar", "coldrinkCount_saladBar", "frenchFryCount_saladBar"}, 0);
    seedInt("stoveCount_saladBar", 1);
    // These timings are not in the cloud save's key table, so a merge never changes them.
    seedInts({"stoveMakingTime_saladBar", "stoveBurningTime_saladBar", "teaMakingTime_saladBar",
              "hotTeaMakingTime_saladBar", "coldrinkTime_saladBar", "frenchFryTime_saladBar"},
             8);
    seedInts(
        {"isCandy1_count_saladBar", "isCandy2_count_saladBar", "isCandy3_count_saladBar", "stoveUpgradeNo_saladBar",
         "teaMachineUpgradeNo_saladBar", "hotTeaMachineUpgradeNo_saladBar", "fryMachineUpgradeNo_saladBar",
         "rotiUpgradeNo_saladBar", "teaUpgradeNo_saladBar", "hotTeaUpgradeNo_saladBar", "fryUpgradeNo_saladBar",
         "saladUpgradeNo_saladBar", "nodleUpgradeNo_saladBar", "nachoUpgradeNo_saladBar", "candy1UpgradeNo_saladBar",
         "candy2UpgradeNo_saladBar", "candy3UpgradeNo_saladBar"},
        0);
}

}  // namespace

void FirstRunDefaults::seed() {
    // One transaction: a launch cut short leaves all of them or none, and a fresh install writes once.
    fc::Prefs::Batch batch;
    // The level counts match those of the restaurants in CloudSaveText. An array stored shorter
    // would be padded with zeros when the save is composed or merged.
    seedLevels("level_no_array", "level_star_array", 50);
    seedLevels("Level_no_arrayCupcake", "Level_star_arrayCupcake", 60);
    seedLevels("Level_no_arraySaladBar", "Level_star_arraySaladBar", 60);
    // 999, not 1000: the play scenes' own seeders come later and find it present.
    seedInt("Total_Cash", 999);
    seedInt("leaderBoardScore", 0);
    seedBreakfastBar();
    seedCupcakeShop();
    seedSaladBar();
    batch.commit();
}
