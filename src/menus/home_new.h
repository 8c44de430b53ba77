#pragma once

#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"

class LeaderboardScript_New;

// A menu's day counters: visits on consecutive calendar days and days since the game was first run, with
// their achievements; shows the banner.
class home_new : public fc::Component {
    FC_COMPONENT(home_new)
public:
    static fc::DateTime installation_date;
    static fc::DateTime day_pass;
    static fc::DateTime current_date;
    static std::string caldays1;
    static std::string caldays2;
    fc::Ref<LeaderboardScript_New> LSN;

    void awake() override;
};
