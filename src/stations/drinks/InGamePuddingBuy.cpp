/*
 * Sells five desserts through the shared shop: each buy method passes one row of a fixed table to
 * the base class's buy(), while items() shows the base the same table. describe() registers the
 * buy methods by name on top of the base's entries.
 */
#include "InGamePuddingBuy.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(InGamePuddingBuy)

namespace {
// Rows are picked by position, so buyCorn() must find corn at index 3; append new desserts at the
// end.
const InGameDessertShop::Item kItems[] = {
    {"prompt2/Page_2/buy cupcake", "cupcake_quantity", "isCupcakeBought"},
    {"prompt2/Page_2/buy gugiya", "gujia_quantity", "isGujiaBought"},
    {"prompt2/Page_2/buy cake", "cake_quantity", "isCakeBought"},
    {"prompt2/Page_2/buy corn", "corn_quantity", "isCornBought"},
    {"prompt2/Page_2/buy sandwitch", "sandwich_quantity", "isSandwichBought"},
};
}  // namespace

std::span<const InGameDessertShop::Item> InGamePuddingBuy::items() const { return kItems; }

void InGamePuddingBuy::describe(fc::Fields& f) {
    InGameDessertShop::describe(f);
    f.method("buyCupcake", [this] { buyCupcake(); });
    f.method("buyGujia", [this] { buyGujia(); });
    f.method("buycake", [this] { buycake(); });
    f.method("buyCorn", [this] { buyCorn(); });
    f.method("buySandwich", [this] { buySandwich(); });
}

void InGamePuddingBuy::buyCupcake() { buy(kItems[0]); }
void InGamePuddingBuy::buyGujia() { buy(kItems[1]); }
void InGamePuddingBuy::buycake() { buy(kItems[2]); }
void InGamePuddingBuy::buyCorn() { buy(kItems[3]); }
void InGamePuddingBuy::buySandwich() { buy(kItems[4]); }
