/*
 * Registers the salad-bar plate component, whose dragging comes from NamedDishDrag.
 */
#include "rotiPlateFunctionality_saladBar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(rotiPlateFunctionality_saladBar)
