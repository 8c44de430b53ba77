#pragma once

#include "LevelPromptPanel.h"

// The breakfast bar's item-unlock prompt on "level_buy_panel".
class showLevelPrompt : public LevelPromptPanel {
    FC_COMPONENT(showLevelPrompt)
protected:
    Scenes scenes() const override;
    Purchase purchase() const override;
    std::span<const Offer> offers() const override;
};
