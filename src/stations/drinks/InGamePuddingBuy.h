#pragma once

#include "InPlayDessertShop.h"

// The breakfast bar's in-play dessert shop: nine portions of a dessert for 89 coins.
class InGamePuddingBuy : public InPlayDessertShop {
    FC_COMPONENT(InGamePuddingBuy)
public:
    static constexpr int kCoinsNeeded = 90;
    static constexpr int kPrice = 89;

    void describe(fc::Fields& f) override;

    void buyCupcake() { buy(0); }
    void buyGujia() { buy(1); }
    void buycake() { buy(2); }
    void buyCorn() { buy(3); }
    void buySandwich() { buy(4); }

protected:
    const std::vector<Item>& items() const override;
    int price() const override { return kPrice; }
};
