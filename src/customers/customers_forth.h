#pragma once

#include <string>

#include "CustomerCore.h"
#include "itemPrices_forth.h"

// A sea-food restaurant customer: entries identified by name, billed through `itemPrices_forth` by mood
// band. Its patience bar turns its "FrontBar" dial and changes colour with the mood.
class customers_forth : public CustomerCore {
    FC_COMPONENT(customers_forth)
public:
    fc::Ref<itemPrices_forth> ip;
    std::string HealthBar_p = "forth/HealthBar";
    std::string green_img = "bar_green", yellow_img = "bar_yellow", red_img = "bar_red";
    float tt = 0;
    // The dial's angle in degrees about the view axis.
    float frontBarAngle = 0;

    void awake() override;
    void update() override;
    void describe(fc::Fields& f) override;
    fc::GameObject* seatMarker(int k) const override;

protected:
    bool playFrozen() const override;
    std::optional<int> priceOf(const fc::GameObject& entry, int band) override;
    BarLayout barLayout() const override;
    void onPatienceTick() override { tt += 0.007f; }

private:
    void turnDial();
};
