#pragma once

#include "stations/NamedDishDrag.h"

// A sea-food restaurant pizza, "pizzaBase" or "pizzaBase+topping1".."pizzaBase+topping3", dragged onto a
// customer or the dustbin.
class pizzaFunctionality_forth : public NamedDishDrag {
    FC_COMPONENT(pizzaFunctionality_forth)
protected:
    float pressedScale() const override { return 1.2f; }
};
