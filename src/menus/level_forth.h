#pragma once

#include "platform/engine/Component.h"

// The sea-food restaurant's level screen. Its level buttons set selected_level before the play scene loads.
class level_forth : public fc::Component {
    FC_COMPONENT(level_forth)
public:
    // The sea-food restaurant level being played, 1 to 60.
    static int selected_level;
};
