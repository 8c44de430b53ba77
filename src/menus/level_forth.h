#pragma once

#include "LevelScreenController.h"

// The sea-food restaurant's level screen "levelScreen_forth". Its level buttons set selected_level before the play
// scene loads.
class level_forth : public LevelScreenController {
    FC_COMPONENT(level_forth)
public:
    // The sea-food restaurant level being played, 1 to 60.
    static int selected_level;

    level_forth();
};
