/*
 * Registers pudding_saladBar with the component registry; its own overrides are in the header.
 */
#include "pudding_saladBar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(pudding_saladBar)
