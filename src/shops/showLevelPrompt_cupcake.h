#pragma once

#include "LevelPromptPanel.h"

// The cupcake shop's item-unlock prompt on "level_buy_panel".
class showLevelPrompt_cupcake : public LevelPromptPanel {
    FC_COMPONENT(showLevelPrompt_cupcake)
};
