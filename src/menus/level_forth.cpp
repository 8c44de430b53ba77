#include "level_forth.h"

#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(level_forth)

int level_forth::selected_level = 1;

FC_REGISTER_STATIC(level_forth, selected_level)
