/*
 * Answers whether a level's item has been bought by looking up one row in the table of its mode
 * and testing that row's preference. Both public calls go through find(), which takes the table
 * from table(). Nothing is cached, so a purchase counts as soon as its preference changes. Only
 * the level's own row is tested; requirements of earlier levels are not checked again.
 */
#include "LevelRequirements.h"

#include <span>

#include "core/PrefCodec.h"
#include "platform/prefs/Prefs.h"

namespace {

// Bought reads a stored bool, AtLeast compares a stored number with count, and NotOne refuses the
// number 1 alone.
enum class Test { Bought, AtLeast, NotOne };

// One row per level and table: find() stops at the first match, so a second row for the same level
// would never be tested.
struct Requirement {
    int levelNo;
    const char* key;
    Test test;
    int count = 0;  // for AtLeast
};

// Each key must match, letter for letter, the one under which the purchase is stored; a key nobody
// writes keeps its level closed.
constexpr Requirement kBreakfastBar[] = {
    {3, "is_redSas_bought", Test::Bought},     {5, "LemonTeaMachine_quantity", Test::AtLeast, 1},
    {8, "isCupcakeBought", Test::Bought},      {10, "isGujiaBought", Test::Bought},
    {12, "is_yellowSas_bought", Test::Bought}, {17, "DrinkMachine_quantity", Test::AtLeast, 1},
    {21, "isCornBought", Test::Bought},        {27, "is_greenSas_bought", Test::Bought},
    {34, "isCakeBought", Test::Bought},        {42, "isSandwichBought", Test::Bought},
};

// Every odd level from 3 to 39 asks for one purchase more of an ingredient group than before.
constexpr Requirement kCupcakeShop[] = {
    {3, "creamBuyCount", Test::AtLeast, 1},     {5, "icingBuyCount", Test::AtLeast, 1},
    {7, "baseBuyCount", Test::AtLeast, 2},      {9, "fruitBuyCount", Test::AtLeast, 1},
    {11, "toppingsBuyCount", Test::AtLeast, 1}, {13, "baseFillBuyCount", Test::AtLeast, 2},
    {15, "icingBuyCount", Test::AtLeast, 2},    {17, "fruitBuyCount", Test::AtLeast, 2},
    {19, "PuddingBuyCount", Test::AtLeast, 1},  {21, "toppingsBuyCount", Test::AtLeast, 2},
    {23, "baseBuyCount", Test::AtLeast, 3},     {25, "creamBuyCount", Test::AtLeast, 2},
    {27, "PuddingBuyCount", Test::AtLeast, 2},  {29, "baseFillBuyCount", Test::AtLeast, 3},
    {31, "icingBuyCount", Test::AtLeast, 3},    {33, "fruitBuyCount", Test::AtLeast, 3},
    {35, "PuddingBuyCount", Test::AtLeast, 3},  {37, "creamBuyCount", Test::AtLeast, 3},
    {39, "toppingsBuyCount", Test::AtLeast, 3},
};

// The two AtLeast rows read a machine or item count, so one purchase is enough and further ones
// change nothing.
constexpr Requirement kSaladBar[] = {
    {4, "isSalad_Bought_saladBar", Test::Bought},   {11, "hotTeaCount_saladBar", Test::AtLeast, 1},
    {16, "isNodle_Bought_saladBar", Test::Bought},  {21, "isCandy1_Bought_saladBar", Test::Bought},
    {27, "isNacho_Bought_saladBar", Test::Bought},  {31, "frenchFryCount_saladBar", Test::AtLeast, 1},
    {40, "isCandy2_Bought_saladBar", Test::Bought}, {45, "isCandy3_Bought_saladBar", Test::Bought},
};

// Level 23 needs the second juice machine: the play scene seeds one, so only exactly 1 fails.
constexpr Requirement kSeaFood[] = {
    {3, "isCandy1_Bought_forth", Test::Bought},
    {5, "isfood2Bought_forth", Test::Bought},
    {6, "ispizzaMachine_Bought_forth", Test::Bought},
    {9, "ispizzaTop1_Bought_forth", Test::Bought},
    {11, "isTopping1Bought_forth", Test::Bought},
    {13, "ispizzaTop2_Bought_forth", Test::Bought},
    {15, "isTopping2Bought_forth", Test::Bought},
    {17, "isTopping3Bought_forth", Test::Bought},
    {19, "ispizzaTop3_Bought_forth", Test::Bought},
    {21, "isCandy2_Bought_forth", Test::Bought},
    {23, "tea_count_forth", Test::NotOne},
    {25, "isTopping4Bought_forth", Test::Bought},
    {28, "isfood3Bought_forth", Test::Bought},
};

// The spans refer to constant arrays that live as long as the program, so a returned row stays
// valid. An unknown mode gives an empty span, which makes all its levels unlisted and therefore
// met.
std::span<const Requirement> table(int mode) {
    switch (mode) {
        case 1:
            return kBreakfastBar;
        case 2:
            return kCupcakeShop;
        case 3:
            return kSaladBar;
        case 4:
            return kSeaFood;
        default:
            return {};
    }
}

// Null means the level has no row, which listed() reports as false and met() as true.
const Requirement* find(int mode, int levelNo) {
    for (const Requirement& r : table(mode))
        if (r.levelNo == levelNo) return &r;
    return nullptr;
}

}  // namespace

bool LevelRequirements::listed(int mode, int levelNo) { return find(mode, levelNo) != nullptr; }

bool LevelRequirements::met(int mode, int levelNo) {
    const Requirement* r = find(mode, levelNo);
    if (!r) return true;
    switch (r->test) {
        case Test::Bought:
            return PrefCodec::loadBool(r->key);
        case Test::AtLeast:
            // Cupcake level 15 asks for an icingBuyCount of 2: a stored 1 fails, 2 or 3 passes.
            // Level 5 reads the same key but is content with 1.
            return fc::Prefs::getInt(r->key) >= r->count;
        case Test::NotOne:
            // Sea-food level 23 is refused at a count of 1 and passes at 2.
            return fc::Prefs::getInt(r->key) != 1;
    }
    return true;
}
