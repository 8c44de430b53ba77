#pragma once

#include "CustomerCore.h"
#include "itemPrices.h"

// A breakfast-bar customer: entries identified by tag, billed through `itemPrices` by mood band.
class customers : public CustomerCore {
    FC_COMPONENT(customers)
public:
    fc::Ref<itemPrices> ip;

    void awake() override;
    fc::GameObject* seatMarker(int k) const override;

protected:
    bool playFrozen() const override;
    bool patienceRunsHere() const override;
    std::optional<int> priceOf(const fc::GameObject& entry, int band) override;
    BarLayout barLayout() const override;
    bool orderComposed() const override;

private:
    itemPrices& prices();
};
