#pragma once

#include "platform/engine/Component.h"

// The cupcake shop's level screen. Its level buttons set selected_level before the play scene loads.
class level_cupcake : public fc::Component {
    FC_COMPONENT(level_cupcake)
public:
    // The cupcake shop level being played, 1 to 60.
    static int selected_level;
};
