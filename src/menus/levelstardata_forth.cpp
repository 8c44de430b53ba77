/*
 * Creates the sea-food restaurant's arrays, 60 levels with just the first open and all stars 0,
 * and connects them to the shared grid through its constructor.
 */
#include "levelstardata_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(levelstardata_forth)

std::vector<int> levelstardata_forth::Level_no_array_forth = [] {
    std::vector<int> a(levelstardata_forth::kLevelCount, 0);
    a[0] = 1;
    return a;
}();
std::vector<int> levelstardata_forth::Level_star_array_forth(levelstardata_forth::kLevelCount, 0);

levelstardata_forth::levelstardata_forth()
    : LevelGrid({kLevelCount, 6, 0.4, kUnlockKey, kStarKey, &Level_no_array_forth, &Level_star_array_forth, false}) {}
