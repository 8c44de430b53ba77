/*
 * Prices the breakfast bar's items and writes its station times to the preferences. A served
 * entry's tag selects one pricing operation, which passes its own remembered row, upgrade key and
 * price table to lookup. The saved upgrade level then picks the row and the mood band picks the
 * price within it.
 */
#include "itemPrices.h"

#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(itemPrices)

using namespace PriceTables;

namespace {

// The row for the saved level is copied into current before the band is applied. A level outside 0
// to 4 skips the copy, so the price comes from the last valid row, or from the header's starting
// values if none was read yet.
int lookup(PriceTriple& current, const char* upgradeKey, const PriceRow& row, int band) {
    int level = upgradeLevel(upgradeKey);
    if (level >= 0 && level <= 4) current = row[size_t(level)];
    return priceForBand(current, band);
}

}  // namespace

void itemPrices::setTimes() {
    // Each row holds an upgrade key, the key of the time to write, and five times for levels 0 to
    // 4. A toaster at level 2 therefore gets a toaster_timer of 6 and a toaster_destroyTimer of 9.
    static const std::vector<TimingRow> kMachines = {
        {"ToasterMachine_Upgrade_No", "toaster_timer", {8, 7, 6, 5, 4}},
        {"ToasterMachine_Upgrade_No", "toaster_destroyTimer", {8, 8, 9, 9, 10}},
        {"HoneyTeaMachine_Upgrade_No", "tea_timer", {10, 8, 7, 6, 4}},
        {"HoneyTeaMachine_Upgrade_No", "tea_destroyTimer", {1000, 1000, 1000, 1000, 1000}},
        {"LemonTeaMachine_Upgrade_No", "coffee_timer", {10, 8, 7, 6, 4}},
        {"LemonTeaMachine_Upgrade_No", "coffee_destroyTimer", {1000, 1000, 1000, 1000, 1000}},
    };
    writeTimings(kMachines);
    // A cold drink never spoils at its machine, whatever the machine's level.
    fc::Prefs::setInt("beer_destroyTimer", 1000);
    writeTimings({{"DrinkMachine_Upgrade_No", "beer_timer", {10, 8, 7, 6, 4}}});
}

int itemPrices::toast_price_OnUpgrade(int band) { return lookup(toast_price, "toast_Upgrade_No", kToast, band); }
int itemPrices::toast_butter_price_OnUpgrade(int band) {
    return lookup(toast_butter_price, "yellowSas_Upgrade_No", kButter, band);
}
int itemPrices::toast_jam_price_OnUpgrade(int band) { return lookup(toast_jam_price, "redSas_Upgrade_No", kJam, band); }
int itemPrices::toast_salad_price_OnUpgrade(int band) {
    return lookup(toast_salad_price, "greenSas_Upgrade_No", kSalad, band);
}
// Both teas and the cold drink use the butter toast's table, so a change to kButter reprices all
// four. Their upgrade keys differ, so each still moves through the table at its own level.
int itemPrices::lemonTea_price_OnUpgrade(int band) {
    return lookup(lemonTea_price, "lemonTea_Upgrade_No", kButter, band);
}
int itemPrices::honeyTea_price_OnUpgrade(int band) {
    return lookup(honeyTea_price, "honeyTea_Upgrade_No", kButter, band);
}
int itemPrices::drink_price_OnUpgrade(int band) { return lookup(drink_price, "coldDrink_Upgrade_No", kButter, band); }
// The five operations from here on share kDessert in the same way, each with its own key and
// remembered row.
int itemPrices::cupcake_price_OnUpgrade(int band) {
    return lookup(cupcake_price, "cupcake_upgrade_No", kDessert, band);
}
int itemPrices::gujia_price_OnUpgrade(int band) { return lookup(gujia_price, "gujia_upgrade_No", kDessert, band); }
int itemPrices::cake_price_OnUpgrade(int band) { return lookup(cake_price, "cake_upgrade_No", kDessert, band); }
int itemPrices::corn_price_OnUpgrade(int band) { return lookup(corn_price, "corn_upgrade_No", kDessert, band); }
int itemPrices::sandwich_price_OnUpgrade(int band) {
    return lookup(sandwich_price, "sandwich_upgrade_No", kDessert, band);
}

int itemPrices::priceOfServedTag(const std::string& tag, int band) {
    using Op = int (itemPrices::*)(int);
    // Tag and operation names do not always agree: "ordered+drink" is billed as honey tea,
    // "ordered+beer" as the cold drink and "ordered+fish1" as corn. Go by this table when adding
    // or renaming a tag.
    static const std::pair<const char*, Op> kByTag[] = {
        {"ordered+toast", &itemPrices::toast_price_OnUpgrade},
        {"ordered+toast+butter", &itemPrices::toast_butter_price_OnUpgrade},
        {"ordered+toast+jam", &itemPrices::toast_jam_price_OnUpgrade},
        {"ordered+toast+salad", &itemPrices::toast_salad_price_OnUpgrade},
        {"ordered+drink", &itemPrices::honeyTea_price_OnUpgrade},
        {"ordered+coffee", &itemPrices::lemonTea_price_OnUpgrade},
        {"ordered+beer", &itemPrices::drink_price_OnUpgrade},
        {"ordered+cake", &itemPrices::cupcake_price_OnUpgrade},
        {"ordered+pudding", &itemPrices::gujia_price_OnUpgrade},
        {"ordered+cookie", &itemPrices::cake_price_OnUpgrade},
        {"ordered+fish1", &itemPrices::corn_price_OnUpgrade},
        {"ordered+fish2", &itemPrices::sandwich_price_OnUpgrade},
    };
    // The whole tag must match, so "ordered+toast" does not catch "ordered+toast+jam" and the
    // order of the rows does not matter.
    for (auto& [t, op] : kByTag)
        if (tag == t) return (this->*op)(band);
    return -1;
}
