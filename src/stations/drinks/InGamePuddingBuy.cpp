#include "InGamePuddingBuy.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(InGamePuddingBuy)

const std::vector<InPlayDessertShop::Item>& InGamePuddingBuy::items() const {
    static const std::vector<Item> kItems = {
        {"prompt2/Page_2/buy cupcake", "cupcake_quantity", "isCupcakeBought"},
        {"prompt2/Page_2/buy gugiya", "gujia_quantity", "isGujiaBought"},
        {"prompt2/Page_2/buy cake", "cake_quantity", "isCakeBought"},
        {"prompt2/Page_2/buy corn", "corn_quantity", "isCornBought"},
        {"prompt2/Page_2/buy sandwitch", "sandwich_quantity", "isSandwichBought"},
    };
    return kItems;
}

void InGamePuddingBuy::describe(fc::Fields& f) {
    InPlayDessertShop::describe(f);
    f.method("buyCupcake", [this] { buyCupcake(); });
    f.method("buyGujia", [this] { buyGujia(); });
    f.method("buycake", [this] { buycake(); });
    f.method("buyCorn", [this] { buyCorn(); });
    f.method("buySandwich", [this] { buySandwich(); });
}
