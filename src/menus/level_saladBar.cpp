#include "level_saladBar.h"

#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(level_saladBar)

int level_saladBar::selected_level = 1;

FC_REGISTER_STATIC(level_saladBar, selected_level)
