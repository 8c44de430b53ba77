/*
 * Registers the cupcake-shop face, which behaves exactly as its base class.
 */
#include "customer_animationCupcake.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customer_animationCupcake)
