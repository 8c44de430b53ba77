#pragma once

#include "LevelPromptPanel.h"

// The salad bar's item-unlock prompt on "level_buy_panel".
class showLevelPrompt_saladBar : public LevelPromptPanel {
    FC_COMPONENT(showLevelPrompt_saladBar)
protected:
    Scenes scenes() const override;
    Purchase purchase() const override;
    std::span<const Offer> offers() const override;
};
