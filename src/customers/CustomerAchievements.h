#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "services/AchievementIds.h"

class LeaderboardScript_New;

// Achievements of the customers, cash notes and dustbin, sent through the game-services component on
// "Engine" (the one the caller found, else looked up now); a scene without it reports nothing.
namespace CustomerAchievements {

void report(const fc::Ref<LeaderboardScript_New>& lsn, const std::string& id);
void increment(const fc::Ref<LeaderboardScript_New>& lsn, const std::string& id, int steps);

}  // namespace CustomerAchievements
