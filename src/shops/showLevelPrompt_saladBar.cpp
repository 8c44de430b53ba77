#include "showLevelPrompt_saladBar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(showLevelPrompt_saladBar)
