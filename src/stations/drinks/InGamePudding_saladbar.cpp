/*
 * Offers three candies in the shared shop: a method registered in describe() passes its table row
 * to the base's buy(), and items() hands the base the whole table.
 */
#include "InGamePudding_saladbar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(InGamePudding_saladbar)

namespace {
// Swapping rows would make buyCandy1() hand buy() another candy's keys, since the methods index 0
// to 2 directly.
const InGameDessertShop::Item kItems[] = {
    {"prompt2/Page_2/buy candy1", "isCandy1_count_saladBar", "isCandy1_Bought_saladBar"},
    {"prompt2/Page_2/buy candy2", "isCandy2_count_saladBar", "isCandy2_Bought_saladBar"},
    {"prompt2/Page_2/buy candy3", "isCandy3_count_saladBar", "isCandy3_Bought_saladBar"},
};
}  // namespace

std::span<const InGameDessertShop::Item> InGamePudding_saladbar::items() const { return kItems; }

void InGamePudding_saladbar::describe(fc::Fields& f) {
    InGameDessertShop::describe(f);
    f.method("buyCandy1", [this] { buyCandy1(); });
    f.method("buyCandy2", [this] { buyCandy2(); });
    f.method("buyCandy3", [this] { buyCandy3(); });
}

void InGamePudding_saladbar::buyCandy1() { buy(kItems[0]); }
void InGamePudding_saladbar::buyCandy2() { buy(kItems[1]); }
void InGamePudding_saladbar::buyCandy3() { buy(kItems[2]); }
