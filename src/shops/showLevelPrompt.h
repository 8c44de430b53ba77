#pragma once

#include "LevelPromptPanel.h"

// The breakfast bar's item-unlock prompt on "level_buy_panel".
class showLevelPrompt : public LevelPromptPanel {
    FC_COMPONENT(showLevelPrompt)
};
