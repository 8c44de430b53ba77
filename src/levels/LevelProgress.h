#pragma once

#include <string>
#include <vector>

class LeaderboardScript_New;

// What a won level keeps: the next level's unlock, the best stars and the achievement counters. The
// arrays are padded before an element is set, so a missing or damaged key never loses a level.
class LevelProgress {
public:
    // Sets element `levelNo` (the next level's slot) of the unlock array `key` of `levelCount` levels.
    static std::vector<int> unlockNext(const std::string& key, int levelCount, int levelNo);
    // Raises element levelNo - 1 of the star array `key` to `stars`; never lowers it. Returns the array.
    static std::vector<int> keepBestStars(const std::string& key, int levelCount, int levelNo, int stars);
    // The counters and achievements of a won level; `leaderboard` may be null. Without `firstLevelAndBonus`
    // (the restaurants after the breakfast bar) level 1 reports nothing of its own and no coin bonus is kept.
    static void countWin(int levelNo, int cash, int levelMaximumMoney, LeaderboardScript_New* leaderboard,
                         bool firstLevelAndBonus = true);
};
