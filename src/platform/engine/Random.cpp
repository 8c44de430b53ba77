/*
 * Draws share one generator, so each draw shifts the results of later ones.
 */
#include "Random.h"

#include <random>

namespace fc {
namespace {
std::mt19937_64& gen() {
    static std::mt19937_64 g(1);
    return g;
}
}  // namespace

void Random::seed(uint64_t s) { gen().seed(s); }
int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first: from -2000000000 to 2000000000 the span is 4000000000, too big for int.
    uint64_t span = uint64_t(int64_t(maxExclusive) - minInclusive);
    return int(int64_t(minInclusive) + int64_t(gen()() % span));
}
float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * value();
}
// Dividing 53 random bits by 2^53 - 1 makes 1 reachable.
float Random::value() { return float(double(gen()() >> 11) / double((uint64_t(1) << 53) - 1)); }

}  // namespace fc
