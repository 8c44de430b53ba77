#pragma once

#include <memory>
#include <vector>

namespace fc {

class Component;
class Collider2D;
class GameObject;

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
};

}  // namespace fc
