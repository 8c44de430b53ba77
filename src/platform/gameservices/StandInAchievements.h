#pragma once

#include <span>

namespace fc {

// The achievements the stand-in game service is set up with, by the ids the game reports, each with the
// saved preference that leads to it, so that its screen can say how far the player is.
struct StandInAchievement {
    enum class Gate {
        Flag,     // unlocked once the bool preference `key` is set
        Counter,  // unlocked once `key` reaches `target`
        Steps,    // advanced by steps: one for each `target` of `key` (0: the counter's value goes on as steps)
    };
    const char* id;
    const char* title;
    Gate gate;
    const char* key;
    int target;
    int steps;         // Steps: the steps that unlock it; 0 when it has no end
    const char* what;  // what `key` counts, or (Flag) what sets it
};

std::span<const StandInAchievement> standInAchievements();

}  // namespace fc
