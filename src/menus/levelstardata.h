#pragma once

#include <string>
#include <vector>

#include "LevelGrid.h"

// The breakfast bar's level grid on "UI Root" of "home", and its unlock flags and best stars per level
// (element level - 1), mirrored from the preferences "level_no_array" and "level_star_array".
class levelstardata : public LevelGrid {
    FC_COMPONENT(levelstardata)
public:
    static constexpr int kLevelCount = 50;
    static constexpr const char* kUnlockKey = "level_no_array";
    static constexpr const char* kStarKey = "level_star_array";

    static std::vector<int> Level_no_array;
    static std::vector<int> Level_star_array;

    levelstardata();

    // The stored array padded with 0 to `count` elements, so that a missing or damaged key never
    // leaves an index past the end. With `firstOpen`, level 1 is always open.
    static std::vector<int> loadPadded(const std::string& key, int count, bool firstOpen);
    // Element `index`, or 0 when the array is shorter.
    static int at(const std::vector<int>& array, int index);
};
