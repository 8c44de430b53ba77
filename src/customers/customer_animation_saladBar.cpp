/*
 * Registers the salad-bar face, which behaves exactly as its base.
 */
#include "customer_animation_saladBar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customer_animation_saladBar)
