#pragma once

#include "CustomerCore.h"

class itemPrices_cupcake;
class loadLevelsCupcake;

// A cupcake-shop customer: one or two cake requests named by their layers, billed layer by layer without a
// mood band; a customer not served in full is lost, and losses and the finished count decide the level.
class customersCupcake : public CustomerCore {
    FC_COMPONENT(customersCupcake)
public:
    // Customers lost in the current wave; the level table clears it at every fill.
    static int customerLost;

    fc::Ref<itemPrices_cupcake> ip;
    fc::Ref<loadLevelsCupcake> LLC;

    void awake() override;
    void chkAmount() override;
    fc::GameObject* seatMarker(int k) const override;

    // The price of a served request: its shown layers, or its ready dessert.
    static int requestPrice(const fc::GameObject& request);

protected:
    bool playFrozen() const override;
    std::optional<int> priceOf(const fc::GameObject& entry, int band) override;
    BarLayout barLayout() const override;
    bool orderComposed() const override { return true; }
    void countAllServed() override;
    void countRanOut(bool paid) override;

private:
    fc::Routine callLevelComplete();
    void finishing();
    void countServedOrLost();
};
