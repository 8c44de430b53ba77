#pragma once

#include "LevelScreenController.h"

// The cupcake shop's level screen "home_cupcake". Its level buttons set selected_level before the play scene loads.
class level_cupcake : public LevelScreenController {
    FC_COMPONENT(level_cupcake)
public:
    // The cupcake shop level being played, 1 to 60.
    static int selected_level;

    level_cupcake();
};
