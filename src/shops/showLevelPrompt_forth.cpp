#include "showLevelPrompt_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(showLevelPrompt_forth)
