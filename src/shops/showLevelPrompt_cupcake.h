#pragma once

#include "LevelPromptPanel.h"

// The cupcake shop's item-unlock prompt on "level_buy_panel".
class showLevelPrompt_cupcake : public LevelPromptPanel {
    FC_COMPONENT(showLevelPrompt_cupcake)
protected:
    Scenes scenes() const override;
    Purchase purchase() const override;
    std::span<const Offer> offers() const override;
};
