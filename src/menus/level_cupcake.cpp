#include "level_cupcake.h"

#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(level_cupcake)

int level_cupcake::selected_level = 1;

FC_REGISTER_STATIC(level_cupcake, selected_level)
