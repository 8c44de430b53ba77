#pragma once

#include "LevelScreenController.h"

// The breakfast bar's level screen "home". Its level buttons set selected_level before the play scene loads.
class level : public LevelScreenController {
    FC_COMPONENT(level)
public:
    // The breakfast-bar level being played, 1 to 50.
    static int selected_level;

    level();
    // Writes the tutorial chain's flags where missing: a fresh install starts with the toast stage.
    static void seedTutorialFlags();
};
