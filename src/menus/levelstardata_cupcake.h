/*
 * Describes a 60-level grid whose unlock flags and stars are static, so the level screen and the
 * chooser reach them without a grid object.
 */
#pragma once

#include <vector>

#include "LevelGrid.h"

// The cupcake shop's grid on "home_cupcake".
class levelstardata_cupcake : public LevelGrid {
    FC_COMPONENT(levelstardata_cupcake)
public:
    static constexpr int kLevelCount = 60;
    static constexpr const char* kUnlockKey = "Level_no_arrayCupcake";
    static constexpr const char* kStarKey = "Level_star_arrayCupcake";
    static std::vector<int> Level_no_arrayCupcake;
    static std::vector<int> Level_star_arrayCupcake;
    levelstardata_cupcake();
};
