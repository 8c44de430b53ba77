#pragma once

#include "CustomerCore.h"
#include "itemPrices_saladBar.h"

// A salad-bar customer: entries known by name, each served one billed at 15 coins on top of its price.
class customers_saladBar : public CustomerCore {
    FC_COMPONENT(customers_saladBar)
public:
    static constexpr int kFlatPerItem = 15;
    fc::Ref<itemPrices_saladBar> ip;

    void awake() override;
    fc::GameObject* seatMarker(int k) const override;

protected:
    bool playFrozen() const override;
    std::optional<int> priceOf(const fc::GameObject& entry, int band) override;
    BarLayout barLayout() const override;
    bool orderComposed() const override;
};
