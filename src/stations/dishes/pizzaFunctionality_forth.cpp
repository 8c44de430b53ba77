/*
 * Only registers the component; its dragging comes from NamedDishDrag.
 */
#include "pizzaFunctionality_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(pizzaFunctionality_forth)
