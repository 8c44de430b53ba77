#pragma once

#include "platform/engine/Component.h"

// A tea machine's fill gauge: it grows with the tea making time each time it is shown and keeps its value.
class drinkFill : public fc::Component {
    FC_COMPONENT(drinkFill)
public:
    float currentValue = 0;
    float maxValue = 100;
    float redx = 0;

    void awake() override;
    void onEnable() override;
    void update() override;
    void describe(fc::Fields& f) override;

private:
    fc::Routine drinkValue();
};
