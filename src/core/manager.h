#pragma once

#include "platform/engine/Component.h"

// Game state shared by the play components. Every field is class-level; a manager in a scene only fills in
// first-run defaults that are still missing, so it may be created any number of times.
class manager : public fc::Component {
    FC_COMPONENT(manager)
public:
    static int levelTarget;
    static int levelTimeMint;
    static int levelTimeSec;
    static int totalCustomers;
    static int levelMaximumMoney;
    static int totalCash;
    static bool isTimeOut;
    static bool isDustbinAnim;
    static int total_pudding;
    static int mode1_star;
    static int mode2_star;
    static int mode3_star;
    static bool isMode2Unlock;
    static bool isMode3Unlock;

    void awake() override;
};
