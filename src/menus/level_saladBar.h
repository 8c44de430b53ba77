#pragma once

#include "platform/engine/Component.h"

// The salad bar's level screen. Its level buttons set selected_level before the play scene loads.
class level_saladBar : public fc::Component {
    FC_COMPONENT(level_saladBar)
public:
    // The salad bar level being played, 1 to 60.
    static int selected_level;
};
