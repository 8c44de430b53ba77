/*
 * Offers two candies in the shared shop, with one table serving both items() and the buy methods.
 */
#include "InGamePudding_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(InGamePudding_forth)

namespace {
// The order is fixed by buyCandy1() and buyCandy2(), which take rows 0 and 1.
const InGameDessertShop::Item kItems[] = {
    {"prompt2/Page_2/buy candy1", "isCandy1_count_forth", "isCandy1_Bought_forth"},
    {"prompt2/Page_2/buy candy2", "isCandy2_count_forth", "isCandy2_Bought_forth"},
};
}  // namespace

std::span<const InGameDessertShop::Item> InGamePudding_forth::items() const { return kItems; }

void InGamePudding_forth::describe(fc::Fields& f) {
    InGameDessertShop::describe(f);
    f.method("buyCandy1", [this] { buyCandy1(); });
    f.method("buyCandy2", [this] { buyCandy2(); });
}

void InGamePudding_forth::buyCandy1() { buy(kItems[0]); }
void InGamePudding_forth::buyCandy2() { buy(kItems[1]); }
