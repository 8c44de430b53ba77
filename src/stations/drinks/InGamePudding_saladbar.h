#pragma once

#include "InGameDessertShop.h"

// The salad bar's in-play candy shop: nine candies for 99 coins, with at least 100 coins in hand.
class InGamePudding_saladbar : public InGameDessertShop {
    FC_COMPONENT(InGamePudding_saladbar)
public:
    void describe(fc::Fields& f) override;

    void buyCandy1();
    void buyCandy2();
    void buyCandy3();

protected:
    std::span<const Item> items() const override;
    int coinsNeeded() const override { return 100; }
    int price() const override { return 99; }
};
