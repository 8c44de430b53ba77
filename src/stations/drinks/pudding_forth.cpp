/*
 * Registers pudding_forth with the component registry; its own overrides are in the header.
 */
#include "pudding_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(pudding_forth)
