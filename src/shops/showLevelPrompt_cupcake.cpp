#include "showLevelPrompt_cupcake.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(showLevelPrompt_cupcake)
