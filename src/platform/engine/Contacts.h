#pragma once

#include <memory>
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
    void clear() { pairs_.clear(); }
    size_t contactCount() const { return pairs_.size(); }

private:
    struct Pair {
        std::shared_ptr<Component> a, b;  // keep a destroyed collider (and its object) readable for its exit
        std::shared_ptr<GameObject> oa, ob;
    };
    std::vector<Pair> pairs_;
    std::vector<ContactOutline> outlines_;  // reused step to step
};

}  // namespace fc
