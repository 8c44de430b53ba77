#pragma once

#include "InGameDessertShop.h"

// The breakfast bar's in-play dessert shop: nine portions of a dessert for 89 coins without leaving the level.
class InGamePuddingBuy : public InGameDessertShop {
    FC_COMPONENT(InGamePuddingBuy)
public:
    static constexpr int kCoinsNeeded = 90;
    static constexpr int kPrice = 89;

    void describe(fc::Fields& f) override;

    void buyCupcake();
    void buyGujia();
    void buycake();
    void buyCorn();
    void buySandwich();

protected:
    std::span<const Item> items() const override;
    int coinsNeeded() const override { return kCoinsNeeded; }
    int price() const override { return kPrice; }
};
