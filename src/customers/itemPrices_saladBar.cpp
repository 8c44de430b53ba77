/*
 * Prices the salad bar's dishes by name and writes its station times, using a fixed dish list and
 * the shared named lookup.
 */
#include "itemPrices_saladBar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(itemPrices_saladBar)

using namespace PriceTables;

void itemPrices_saladBar::setTimes() {
    // Stove upgrades widen the gap between done and burnt, from 8 and 10 at level 0 to 4 and 16 at
    // level 4.
    writeTimings({
        {"stoveUpgradeNo_saladBar", "stoveMakingTime_saladBar", {8, 7, 6, 5, 4}},
        {"stoveUpgradeNo_saladBar", "stoveBurningTime_saladBar", {10, 12, 13, 14, 16}},
        {"teaMachineUpgradeNo_saladBar", "teaMakingTime_saladBar", {9, 8, 7, 6, 4}},
        {"hotTeaMachineUpgradeNo_saladBar", "hotTeaMakingTime_saladBar", {9, 8, 7, 6, 4}},
        {"fryMachineUpgradeNo_saladBar", "frenchFryTime_saladBar", {10, 8, 7, 6, 4}},
    });
}

int itemPrices_saladBar::itemPRICES(const std::string& name, int grade) {
    // A filled roti is tied to its filling's upgrade key, not to the roti's. Dishes that share a
    // price table still have separate keys, so their levels move independently.
    static const std::vector<NamedPrice> kDishes = {
        {"roti", "rotiUpgradeNo_saladBar", kToast},
        {"roti+salad", "saladUpgradeNo_saladBar", kSaladBarFilling},
        {"roti+nacho", "nachoUpgradeNo_saladBar", kJam},
        {"roti+nodle", "nodleUpgradeNo_saladBar", kSaladBarNoodle},
        {"tea", "teaUpgradeNo_saladBar", kSaladBarNoodle},
        {"hotTea", "hotTeaUpgradeNo_saladBar", kSaladBarNoodle},
        {"frenchFry", "fryUpgradeNo_saladBar", kSaladBarNoodle},
        {"candy1", "candy1UpgradeNo_saladBar", kDessert},
        {"candy2", "candy2UpgradeNo_saladBar", kDessert},
        {"candy3", "candy3UpgradeNo_saladBar", kDessert},
    };
    // This price leaves out the flat 15 coins, which customers_saladBar::priceOf adds to each
    // billed entry.
    return lookupNamed(item_price, kDishes, name, grade);
}
