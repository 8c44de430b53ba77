/*
 * Registers the salad-bar voice, whose playback comes from the base class.
 */
#include "customerSound_saladBar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customerSound_saladBar)
