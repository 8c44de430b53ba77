#pragma once

#include "LevelPromptPanel.h"

// The salad bar's item-unlock prompt on "level_buy_panel".
class showLevelPrompt_saladBar : public LevelPromptPanel {
    FC_COMPONENT(showLevelPrompt_saladBar)
};
