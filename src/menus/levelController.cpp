#include "levelController.h"

#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(levelController)

int levelController::mode_no = 0;

FC_REGISTER_STATIC(levelController, mode_no)
