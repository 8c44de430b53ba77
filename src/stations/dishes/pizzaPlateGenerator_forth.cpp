/*
 * Only registers the component with the engine.
 */
#include "pizzaPlateGenerator_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(pizzaPlateGenerator_forth)
