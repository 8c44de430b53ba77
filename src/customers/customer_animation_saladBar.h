#pragma once

#include "customer_animation.h"

// The salad-bar customer's face by mood; the seat it reads is its own customer's.
class customer_animation_saladBar : public customer_animation {
    FC_COMPONENT(customer_animation_saladBar)
};
