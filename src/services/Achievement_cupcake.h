#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LeaderboardScript_New;

// The cupcake shop's achievements, caught up when a scene that carries it starts: seeds its counters,
// sets the buy-all and upgrade-all flags once earned, then reports. Only the two counters it passes on as
// steps go back to 0.
class Achievement_cupcake : public fc::Component {
    FC_COMPONENT(Achievement_cupcake)
public:
    fc::Ref<LeaderboardScript_New> LSN;

    void start() override;
    void callAchieveMent();

    static void seedCounters();
};
