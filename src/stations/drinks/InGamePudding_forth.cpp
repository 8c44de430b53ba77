#include "InGamePudding_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(InGamePudding_forth)

const std::vector<InPlayDessertShop::Item>& InGamePudding_forth::items() const {
    static const std::vector<Item> kItems = {
        {"prompt2/Page_2/buy candy1", "isCandy1_count_forth", "isCandy1_Bought_forth"},
        {"prompt2/Page_2/buy candy2", "isCandy2_count_forth", "isCandy2_Bought_forth"},
    };
    return kItems;
}

void InGamePudding_forth::describe(fc::Fields& f) {
    InPlayDessertShop::describe(f);
    f.method("buyCandy1", [this] { buyCandy1(); });
    f.method("buyCandy2", [this] { buyCandy2(); });
}
