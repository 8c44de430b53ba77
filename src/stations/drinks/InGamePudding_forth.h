#pragma once

#include "stations/drinks/InPlayDessertShop.h"

// The sea-food restaurant's in-play candy shop: nine candies for 250 coins.
class InGamePudding_forth : public InPlayDessertShop {
    FC_COMPONENT(InGamePudding_forth)
public:
    static constexpr int kPrice = 250;

    void describe(fc::Fields& f) override;

    void buyCandy1() { buy(0); }
    void buyCandy2() { buy(1); }

protected:
    const std::vector<Item>& items() const override;
    int price() const override { return kPrice; }
};
