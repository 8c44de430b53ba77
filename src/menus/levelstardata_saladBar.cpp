/*
 * Starts the salad bar with level 1 open and no stars, and gives the shared grid the addresses of
 * both arrays, so changes made through them are seen everywhere.
 */
#include "levelstardata_saladBar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(levelstardata_saladBar)

std::vector<int> levelstardata_saladBar::Level_no_arraySaladBar = [] {
    std::vector<int> a(levelstardata_saladBar::kLevelCount, 0);
    a[0] = 1;
    return a;
}();
std::vector<int> levelstardata_saladBar::Level_star_arraySaladBar(levelstardata_saladBar::kLevelCount, 0);

levelstardata_saladBar::levelstardata_saladBar()
    : LevelGrid(
          {kLevelCount, 6, 0.4, kUnlockKey, kStarKey, &Level_no_arraySaladBar, &Level_star_arraySaladBar, false}) {}
