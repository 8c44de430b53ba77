#pragma once

#include "platform/engine/Component.h"

// What every restaurant's item-unlock prompt on "level_buy_panel" shares: a caller asks for the panel of a
// level whose item is not bought yet; the prompt switches to it on its next frame.
class LevelPromptPanel : public fc::Component {
public:
    int prompt_no = 0;
    bool is_show_levelprompt = false;

    void update() override;
    void describe(fc::Fields& f) override;

    // Hides the backdrop and every panel.
    void closePrompt();

protected:
    void hidePanels();
};
