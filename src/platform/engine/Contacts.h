#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Math.h"

namespace fc {

class Component;
class Collider2D;
class GameObject;

// A collider's outline in world units with its bounding box, worked out once per step.
struct ContactOutline {
    std::vector<Vec3> poly;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void of(const Collider2D& c);
};

// Overlaps of enabled colliders on active objects, diffed step to step: exits, then enters, then stays.
// A collider that is hidden, disabled or destroyed ends its contacts with an exit.
class ContactTracker {
public:
    void update();
    void clear() {
        pairs_.clear();
        pairKeys_.clear();
    }
    size_t contactCount() const { return pairs_.size(); }

private:
    struct Pair {
        std::shared_ptr<Component> a, b;  // keep a destroyed collider (and its object) readable for its exit
        std::shared_ptr<GameObject> oa, ob;
    };
    // A pair by the serials of its two colliders, lower first.
    using PairKey = std::pair<uint64_t, uint64_t>;
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
        }
    };
    static PairKey keyOf(const Pair& p);

    std::vector<Pair> pairs_;  // in delivery order
    std::unordered_set<PairKey, PairKeyHash> pairKeys_;
    std::vector<ContactOutline> outlines_;  // reused step to step
};

}  // namespace fc
