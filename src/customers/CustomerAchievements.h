#pragma once

#include <string>

#include "services/AchievementIds.h"

// Achievements of the customers, cash notes and dustbin, sent through the game-services component on
// "Engine"; a scene without it reports nothing.
namespace CustomerAchievements {

void report(const std::string& id);
void increment(const std::string& id, int steps);

}  // namespace CustomerAchievements
