#pragma once

#include "stations/NamedDishDrag.h"

// A sea-food plate: child 0 is its food slot, child 1 its topping slot. Pressed, it takes its dish name
// from what shows on it ("food2", "food2+topping3"); a plate with no food keeps its slot name.
class plateFunctionality_forth : public NamedDishDrag {
    FC_COMPONENT(plateFunctionality_forth)
protected:
    float pressedScale() const override { return 1.2f; }
    void beforePress() override;
    void setDishOrder(int order) override;
};
