#pragma once

#include "LevelPromptPanel.h"

// The sea-food restaurant's item-unlock prompt on "level_buy_panel".
class showLevelPrompt_forth : public LevelPromptPanel {
    FC_COMPONENT(showLevelPrompt_forth)
protected:
    Scenes scenes() const override;
    Purchase purchase() const override;
    std::span<const Offer> offers() const override;
};
