/*
 * Ties the salad bar's level count, preference keys and static arrays together in one type, from
 * which the level screen also takes its unlock settings.
 */
#pragma once

#include <vector>

#include "LevelGrid.h"

// The salad bar's grid on "levelScreen_saladbar".
class levelstardata_saladBar : public LevelGrid {
    FC_COMPONENT(levelstardata_saladBar)
public:
    static constexpr int kLevelCount = 60;
    static constexpr const char* kUnlockKey = "Level_no_arraySaladBar";
    static constexpr const char* kStarKey = "Level_star_arraySaladBar";
    static std::vector<int> Level_no_arraySaladBar;
    static std::vector<int> Level_star_arraySaladBar;
    levelstardata_saladBar();
};
