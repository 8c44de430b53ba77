/*
 * Registers the sea-food face, whose behaviour comes from its base.
 */
#include "customer_animation_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customer_animation_forth)
