/*
 * Defines the cupcake shop's static arrays, with level 1 open and no stars, and passes their
 * addresses to the grid base along with the keys they are stored under.
 */
#include "levelstardata_cupcake.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(levelstardata_cupcake)

std::vector<int> levelstardata_cupcake::Level_no_arrayCupcake = [] {
    std::vector<int> a(levelstardata_cupcake::kLevelCount, 0);
    a[0] = 1;
    return a;
}();
std::vector<int> levelstardata_cupcake::Level_star_arrayCupcake(levelstardata_cupcake::kLevelCount, 0);

levelstardata_cupcake::levelstardata_cupcake()
    : LevelGrid({kLevelCount, 6, 0.4, kUnlockKey, kStarKey, &Level_no_arrayCupcake, &Level_star_arrayCupcake, false}) {}
