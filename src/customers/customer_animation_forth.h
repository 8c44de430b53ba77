#pragma once

#include "customer_animation.h"

// The sea-food customer's face by mood.
class customer_animation_forth : public customer_animation {
    FC_COMPONENT(customer_animation_forth)
protected:
    bool resetsMoodBools() const override { return false; }
};
