#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LeaderboardScript_New;

// Catches up on the achievement counters of the breakfast bar (and those the salad bar and the sea-food
// restaurant share with it) when a scene that carries it starts: seeds the counters, then reports what
// their values have earned. A counter that has filled is reset before its report.
class Achievements : public fc::Component {
    FC_COMPONENT(Achievements)
public:
    fc::Ref<LeaderboardScript_New> LSN;

    void start() override;
    void describe(fc::Fields& f) override;

    void callAchieveMent();
    // For a scene button or event: the celebration once 30 days have been counted.
    void call_achivement();

    static void seedCounters();
};
