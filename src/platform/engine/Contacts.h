#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Math.h"

namespace fc {

class Component;
class Collider2D;
class GameObject;

// A collider's outline in world units with its bounding box.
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
        swept_ = false;
    }
    size_t contactCount() const { return pairs_.size(); }

private:
    struct Pair {
        std::shared_ptr<Component> a, b;  // keep a destroyed collider (and its object) readable for its exit
        std::shared_ptr<GameObject> oa, ob;
    };
    // A pair by the serials of its two colliders, lower first.
    using PairKey = std::pair<uint64_t, uint64_t>;
    static PairKey keyOf(const Pair& p);
    static bool holds(const std::vector<PairKey>& sorted, const PairKey& k);
    void sweep();           // finds this step's touching pairs in found_
    void deliverChanges();  // from found_: exits, enters, stays

    std::vector<Pair> pairs_;        // in delivery order
    std::vector<PairKey> pairKeys_;  // the same pairs' keys, sorted
    // Reused step to step; the outlines are the colliders' own, kept while nothing moves.
    std::vector<const ContactOutline*> outlines_;
    std::vector<Collider2D*> cols_;
    std::vector<Collider2D*> sweptCols_;  // those of the last sweep, in the same order
    bool swept_ = false;
    std::vector<uint32_t> byLeft_;
    std::vector<std::pair<uint32_t, uint32_t>> found_;
};

}  // namespace fc
