#pragma once

#include <cstdint>

namespace fc {

// Seeded random numbers; every draw of the game goes through here so a seed reproduces a session.
class Random {
public:
    static void seed(uint64_t s);
    static int range(int minInclusive, int maxExclusive);  // returns min when max <= min
    static float range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
};

}  // namespace fc
