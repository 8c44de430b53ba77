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
        pairs_.reset();
        pairKeys_.clear();
        swept_ = false;
    }
    size_t contactCount() const { return pairs_ ? pairs_->size() : 0; }

private:
    struct Pair {
        std::shared_ptr<Component> a, b;  // keep a destroyed collider (and its object) readable for its exit
        std::shared_ptr<GameObject> oa, ob;
    };
    using Pairs = std::vector<Pair>;
    // A pair by the serials of its two colliders, lower first.
    using PairKey = std::pair<uint64_t, uint64_t>;
    static PairKey keyOf(const Pair& p);
    static bool holds(const std::vector<PairKey>& sorted, const PairKey& k);
    void sweep();                         // finds this step's touching pairs in found_
    void sweepMoved();                    // the same when only the outlines in moved_ changed since found_ was made
    void deliverChanges(bool foundMade);  // from found_ (made again this step or not): exits, enters, stays

    // In delivery order. Shared, so that a delivery holds the step's pairs whatever a callback does.
    std::shared_ptr<const Pairs> pairs_;
    std::vector<PairKey> pairKeys_;  // the same pairs' keys, sorted
    // Reused step to step; the outlines are the colliders' own, kept while nothing moves.
    std::vector<const ContactOutline*> outlines_;
    // The live colliders, in creation order: listed again only when the engine's colliders stamp moved.
    std::vector<Collider2D*> cols_;
    std::vector<Collider2D*> sweptCols_;  // the list before, to tell whether it is the same
    uint64_t colsAt_ = 0;                 // the engine's colliders stamp cols_ was listed at
    bool swept_ = false;                  // found_ belongs to cols_ (false after clear())
    std::vector<uint32_t> byLeft_;
    std::vector<uint32_t> moved_;  // indices in cols_ of the outlines worked out again this step
    std::vector<uint8_t> isMoved_;
    // The touching pairs by index in cols_, lower first, sorted. Kept while cols_ is the same list; goes stale for
    // the pairs of a collider whose outline is worked out again, which are tested again, and wholly when the
    // list changes, when the sweep is made again.
    std::vector<std::pair<uint32_t, uint32_t>> found_;
    std::vector<PairKey> foundKeys_;  // found_'s keys, sorted; last step's once delivered
};

}  // namespace fc
