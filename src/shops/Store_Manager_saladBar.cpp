/*
 * Registers the salad bar's rows under the breakfast bar's operation names and scene paths, but
 * with keys and prices of its own. So the operation "upgrade_toaster" works on the stove's upgrade
 * number, and "buy_redSas" sells the noodles. The constructor fills the tables first and then
 * hands their addresses to the inherited add helpers, which carry the whole shop: no row here
 * needs a buy method of its own. The keys end in "_saladBar", which keeps these counts and flags
 * apart from those of the other shops.
 */
#include "Store_Manager_saladBar.h"

#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(Store_Manager_saladBar)

Store_Manager_saladBar::Store_Manager_saladBar() {
    stoveMachineChargers = {1500, 2500, 6000, 9000, 8000};
    teaMachineChargers = {1500, 3500, 5000, 7000, 8000};
    hotTeaMachineChargers = {1500, 2500, 5000, 7000, 8000};
    fryMachineChargers = {1500, 1500, 3000, 7000, 8000};
    // The four tables get separate copies of one list, so a price can be changed for one item
    // without touching the rest.
    rotiChargers = teaChargers = hotTeaChargers = frenchfryChargers = {500, 1500, 3000, 7000, 1000};
    saladChargers = noodleChargers = nachosChargers = {1000, 3000, 5000, 10000, 5000};
    candy1Chargers = candy2Charges = candy3Charges = {500, 1000, 1500, 3000, 4000};
    stoveMachine_buyChargers = {3000, 6000, 5000};
    TeaMachine_buyChargers = {4500, 5500, 5000};
    hotTeaMachine_buyChargers = {3500};
    FryMachine_buyCharge = {1800, 3500, 5000, 5000};
    plateCharges = {500, 1000, 1500, 3000, 5000, 7000};

    // The first two strings follow the breakfast bar's naming and the key follows the item sold,
    // so look at the key to see what a row really changes.
    addUpgrade("upgrade_toaster", "Page_1/Sprite1", "stoveUpgradeNo_saladBar", &stoveMachineChargers);
    addUpgrade("upgrade_HoneyTeaMachine", "Page_1/Sprite2", "teaMachineUpgradeNo_saladBar", &teaMachineChargers);
    // Holds while no hot tea machine is owned. The hot tea upgrade on Page_2 waits on the same
    // count, so one purchase opens both; the fryer and its fries are paired the same way.
    addUpgrade("upgrade_LemonTeaMachine", "Page_1/Sprite3", "hotTeaMachineUpgradeNo_saladBar", &hotTeaMachineChargers,
               countBelow("hotTeaCount_saladBar", 1));
    addUpgrade("upgrade_ColdDrinkMachine", "Page_1/Sprite4", "fryMachineUpgradeNo_saladBar", &fryMachineChargers,
               countBelow("frenchFryCount_saladBar", 1));
    addUpgrade("upgrade_toast", "Page_2/Sprite1", "rotiUpgradeNo_saladBar", &rotiChargers);
    addUpgrade("upgrade_HoneyTea", "Page_2/Sprite2", "teaUpgradeNo_saladBar", &teaChargers);
    addUpgrade("upgrade_LemonTea", "Page_2/Sprite3", "hotTeaUpgradeNo_saladBar", &hotTeaChargers,
               countBelow("hotTeaCount_saladBar", 1));
    addUpgrade("upgrade_ColdDrink", "Page_2/Sprite4", "fryUpgradeNo_saladBar", &frenchfryChargers,
               countBelow("frenchFryCount_saladBar", 1));
    addUpgrade("upgrade_yellowSas", "Page_3/Sprite1", "saladUpgradeNo_saladBar", &saladChargers,
               notBought("isSalad_Bought_saladBar"));
    // The spelling "Nodle" is part of the saved key and has to match the buy_redSas row below; a
    // change in one place would leave the upgrade locked after the purchase.
    addUpgrade("upgrade_redSas", "Page_3/Sprite2", "nodleUpgradeNo_saladBar", &noodleChargers,
               notBought("isNodle_Bought_saladBar"));
    addUpgrade("upgrade_greenSas", "Page_3/Sprite3", "nachoUpgradeNo_saladBar", &nachosChargers,
               notBought("isNacho_Bought_saladBar"));
    addUpgrade("upgrade_cupcake", "Page_3/Sprite4", "candy1UpgradeNo_saladBar", &candy1Chargers,
               notBought("isCandy1_Bought_saladBar"));
    addUpgrade("upgrade_gujia", "Page_4/Sprite1", "candy2UpgradeNo_saladBar", &candy2Charges,
               notBought("isCandy2_Bought_saladBar"));
    addUpgrade("upgrade_corn", "Page_4/Sprite2", "candy3UpgradeNo_saladBar", &candy3Charges,
               notBought("isCandy3_Bought_saladBar"));

    // The number after the key is the count owned at the start and has to agree with seedKeys:
    // stoves, tea machines and plates start at 1, hot tea machines and fryers at 0.
    addCounted("buy_toaster", "Page_1/buy toster", {"stoveCount_saladBar", 1, 3, 1}, &stoveMachine_buyChargers);
    addCounted("buy_honeyTeaMachine", "Page_1/buy honey tea", {"teaCount_saladBar", 1, 3, 1}, &TeaMachine_buyChargers);
    // With a start of 0 and a limit of 1 there is a single sale, so one price is enough.
    addCounted("buy_lemonTeaMachine", "Page_1/buy lemon tea", {"hotTeaCount_saladBar", 0, 1, 0},
               &hotTeaMachine_buyChargers);
    addCounted("buy_coldDrinkMachine", "Page_1/buy coldDrink", {"frenchFryCount_saladBar", 0, 3, 0},
               &FryMachine_buyCharge);
    addCounted("buy_plate", "Page_2/buy_plate", {"plateCount_saladBar", 1, 6, 1}, &plateCharges);
    addOneTime("buy_yellowSas", "Page_1/buy yellow", "isSalad_Bought_saladBar", &yellowSas_buyCharge);
    addOneTime("buy_redSas", "Page_1/buy red", "isNodle_Bought_saladBar", &redSas_buyCharge);
    addOneTime("buy_greenSas", "Page_1/buy salad", "isNacho_Bought_saladBar", &greenSas_buyCharge);
    addRefill("buy_cupCake", "Page_1/buy cupcake",
              {"isCandy1_count_saladBar", "isCandy1_Bought_saladBar", 500, cupcake_buyCharger});
    addRefill("buy_gujia", "Page_2/buy gugiya",
              {"isCandy2_count_saladBar", "isCandy2_Bought_saladBar", 1500, gujia_buyCharger});
    addRefill("buy_corn", "Page_2/buy corn",
              {"isCandy3_count_saladBar", "isCandy3_Bought_saladBar", 3000, corn_buyCharge});
}

TabbedStore::Setting Store_Manager_saladBar::setting() const {
    // The star key has no underscore before "SaladBar", unlike the item keys; it names saved data
    // and must stay as it is.
    return {"levelScreen_saladbar", "Level_star_arraySaladBar", 60, true};
}

// Writes 1 only where the key is missing, so a player who already owns three stoves keeps them.
void Store_Manager_saladBar::seedKeys() {
    // The rows that start with one machine or plate owned.
    for (const char* key : {"stoveCount_saladBar", "teaCount_saladBar", "plateCount_saladBar"})
        if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, 1);
}
