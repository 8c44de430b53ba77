#pragma once

#include "platform/engine/Component.h"

// Sits beside the pizza station; the oven lays the pizzas itself.
class pizzaPlateGenerator_forth : public fc::Component {
    FC_COMPONENT(pizzaPlateGenerator_forth)
};
