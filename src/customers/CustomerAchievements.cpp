#include "CustomerAchievements.h"

#include "services/LeaderboardScript_New.h"

namespace CustomerAchievements {

void report(const std::string& id) {
    if (auto* lsn = LeaderboardScript_New::onEngine().get()) lsn->reportAchievement(id);
}

void increment(const std::string& id, int steps) {
    if (auto* lsn = LeaderboardScript_New::onEngine().get()) lsn->incrementAchievement(id, steps);
}

}  // namespace CustomerAchievements
