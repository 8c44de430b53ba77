#pragma once

#include "customer_animation.h"

// The cupcake-shop customer's face by mood, on its seated body "customer".
class customer_animationCupcake : public customer_animation {
    FC_COMPONENT(customer_animationCupcake)
};
