/*
 * Only registers the component; its behaviour is inherited from NamedDishDrag.
 */
#include "frenchFryFunctionality_saladBar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(frenchFryFunctionality_saladBar)
