#pragma once

#include "platform/engine/Component.h"

// The breakfast bar's level screen. Its level buttons set selected_level before the play scene loads.
class level : public fc::Component {
    FC_COMPONENT(level)
public:
    // The breakfast-bar level being played, 1 to 50.
    static int selected_level;

    void awake() override;
    // Writes the tutorial chain's flags where missing: a fresh install starts with the toast stage.
    static void seedTutorialFlags();
};
