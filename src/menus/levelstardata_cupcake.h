#pragma once

#include <vector>

#include "platform/engine/Component.h"

// The cupcake shop's unlock flags and best stars per level (element level - 1), mirrored from
// "Level_no_arrayCupcake" and "Level_star_arrayCupcake".
class levelstardata_cupcake : public fc::Component {
    FC_COMPONENT(levelstardata_cupcake)
public:
    static constexpr int kLevelCount = 60;
    static constexpr const char* kUnlockKey = "Level_no_arrayCupcake";
    static constexpr const char* kStarKey = "Level_star_arrayCupcake";

    static std::vector<int> Level_no_arrayCupcake;
    static std::vector<int> Level_star_arrayCupcake;
};
