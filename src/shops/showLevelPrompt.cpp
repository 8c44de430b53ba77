#include "showLevelPrompt.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(showLevelPrompt)
