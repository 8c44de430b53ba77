#pragma once

#include <vector>

#include "LevelGrid.h"

// The sea-food restaurant's grid on "levelScreen_forth"; its arrays are first written here.
class levelstardata_forth : public LevelGrid {
    FC_COMPONENT(levelstardata_forth)
public:
    static constexpr int kLevelCount = 60;
    static constexpr const char* kUnlockKey = "Level_no_array_forth";
    static constexpr const char* kStarKey = "Level_star_array_forth";
    static std::vector<int> Level_no_array_forth;
    static std::vector<int> Level_star_array_forth;
    levelstardata_forth();
};
