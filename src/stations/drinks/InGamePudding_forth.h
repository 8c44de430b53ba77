#pragma once

#include "InGameDessertShop.h"

// The sea-food restaurant's in-play candy shop: nine candies for 250 coins, with at least 251 coins in hand.
class InGamePudding_forth : public InGameDessertShop {
    FC_COMPONENT(InGamePudding_forth)
public:
    void describe(fc::Fields& f) override;

    void buyCandy1();
    void buyCandy2();

protected:
    std::span<const Item> items() const override;
    int coinsNeeded() const override { return 251; }
    int price() const override { return 250; }
};
