#pragma once

#include <string>

#include "customers/OrderServing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace fc {
class Collider2D;
}

// The drag-and-serve every draggable dish, cup and dessert shares. While the item touches a customer it
// looks among the direct children of the customer's "order" for a waiting entry of its own identity (the
// last match in child order is the target); the dustbin is a target too. Release over a target serves or
// bins; anywhere else the item glides home. The item classes keep their own rules (sounds, charges,
// tutorials) and call this for the mechanics.
class DragServe {
public:
    // How a release ends.
    enum class Drop { Nothing, Entry, Dustbin };

    bool isCollide = false;          // over a target at this moment
    bool isCustomerCollide = false;  // touched a customer since the last wrong-drop feedback
    bool isReturnBack = false;       // gliding home
    fc::Ref<fc::GameObject> baked;   // the last target found: an order entry or the dustbin
    fc::Ref<fc::GameObject> currentCustomer;
    fc::Vec3 initial_position;
    fc::Vec3 initial_scale{1, 1, 1};

    // Home is where the item is now; every flag is cleared.
    void begin(const fc::GameObject& item);

    // A contact begins or lasts. The identity is the item's tag (byTag, breakfast bar) or name; `find` picks
    // the customer's entry for it. Returns what was touched; a customer without a matching entry leaves
    // isCollide as it was.
    enum class Touch { Other, Customer, Dustbin };
    using EntryFinder = fc::GameObject* (*)(fc::GameObject* customer, const std::string& identity, bool byTag);
    Touch touch(const fc::GameObject& other, const std::string& identity, bool byTag,
                EntryFinder find = &findWaitingEntry);
    // The same, and the dustbin shows `openLid` while the item is over it.
    Touch touch(const fc::GameObject& other, const std::string& identity, bool byTag, const std::string& openLid,
                EntryFinder find = &findWaitingEntry);
    // A contact ends: no target under the item any more. True when it was the dustbin.
    bool leave(const fc::GameObject& other);
    // The same, and a dustbin left behind shows `closeLid` again.
    void leave(fc::GameObject& other, const std::string& closeLid);

    // Released after touching a customer with nothing of its identity: the invalid-item sound and, when
    // enabled, a vibration, once per such touch.
    void wrongDropFeedback();
    // The release of an item known by its name: the wrong-drop feedback, then over a waiting entry of its name
    // it serves it, over the dustbin it bins (closing the lid and charging `binCharge`), anywhere else it
    // glides home (isReturnBack). Returns what happened; Entry only when the entry was served. The caller
    // destroys an item that is not gliding home.
    Drop releaseNamed(fc::GameObject& item, const std::string& closeLid, int binCharge);
    // The end of a release, checked afresh (dropKind): a drop that neither serves nor bins sends the item
    // home; one that does takes it off the counter. Returns which it was.
    Drop settle(fc::GameObject& item, const std::string& identity, bool byTag);
    // A drop that serves or bins: the item is off the counter and no longer over anything.
    void takeOff(fc::GameObject& item);
    // A drop that does neither: back to its rest scale, gliding home.
    void sendHome(fc::GameObject& item);
    // One frame of the return while isReturnBack: true on the frame it arrives.
    bool returnStep(fc::GameObject& item, float rate);

    // The last child of the customer's shown "order" whose tag is exactly `tag`, for items outside the order
    // grammar ("newcoffee"); byTag is ignored.
    static fc::GameObject* lastEntryTagged(fc::GameObject* customer, const std::string& tag, bool byTag);

    // What a release over the current target would do, checked afresh: an entry counts only while it is
    // still a shown waiting entry of the item's identity (another item may have served it meanwhile, or its
    // customer may be walking off).
    Drop dropKind(const std::string& identity, bool byTag) const;
    fc::GameObject* dustbin() const;

    // The item under the pointer: the world point at depth 10, raised by `lift` units.
    static void followPointer(fc::GameObject& item, float lift);
    // One frame of the glide home at `rate` (fraction per second of the way left, at most all of it).
    // True on the frame it arrives.
    bool glideHome(fc::GameObject& item, float rate);
    bool atHome(const fc::GameObject& item) const { return item.position() == initial_position; }
};

// The waiting entry's identity test used by every release: same tag (breakfast bar) or same name.
bool entryMatches(const fc::GameObject& entry, const std::string& identity, bool byTag);
