/*
 * Registers the sea-food voice, whose playback comes from the base class.
 */
#include "customerSound_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customerSound_forth)
