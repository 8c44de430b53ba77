#pragma once

#include "LevelScreenController.h"

// The salad bar's level screen "levelScreen_saladbar". Its level buttons set selected_level before the play scene
// loads.
class level_saladBar : public LevelScreenController {
    FC_COMPONENT(level_saladBar)
public:
    // The salad bar level being played, 1 to 60.
    static int selected_level;

    level_saladBar();
};
