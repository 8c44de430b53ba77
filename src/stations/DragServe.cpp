/*
 * Keeps the state of one dragged item from touch to release. Contacts record a target in baked and
 * set isCollide; a release tests that target again through dropKind() and then either takes the
 * item off or marks it for the way home. The glide itself is spread over frames, so the owner has
 * to keep calling returnStep() or glideHome() while isReturnBack is set.
 */
#include "DragServe.h"

#include <algorithm>

#include "StationObjects.h"
#include "core/NewSoundController.h"
#include "core/veltramor_engine.h"
#include "platform/engine/Device.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

// The tag test comes first for both kinds of identity. By name, an entry tagged "ordered" is
// refused even when its name fits; by tag, the two tags must be equal.
bool entryMatches(const fc::GameObject& entry, const std::string& identity, bool byTag) {
    if (!isWaitingEntryTag(entry.tag())) return false;
    return byTag ? entry.tag() == identity : (entry.name() == identity && entry.tag() != "ordered");
}

// baked and currentCustomer keep their old values; with isCollide false, settle() does not look at
// them.
void DragServe::begin(const fc::GameObject& item) {
    isCollide = false;
    isCustomerCollide = false;
    isReturnBack = false;
    initial_position = item.position();
    initial_scale = item.localScale();
}

// A customer without a fitting entry leaves baked alone too, so brushing past a second customer
// does not lose the first one's entry. currentCustomer does change, and so need not be the owner
// of baked.
DragServe::Touch DragServe::touch(const fc::GameObject& other, const std::string& identity, bool byTag,
                                  EntryFinder find) {
    if (other.compareTag(kCustomerTag)) {
        auto* customer = const_cast<fc::GameObject*>(&other);
        isCustomerCollide = true;
        currentCustomer = customer->ref();
        if (fc::GameObject* entry = find(customer, identity, byTag)) {
            isCollide = true;
            baked = entry->ref();
        }
        return Touch::Customer;
    }
    if (other.compareTag(kDustbinTag)) {
        baked = const_cast<fc::GameObject*>(&other)->ref();
        isCollide = true;
        return Touch::Dustbin;
    }
    return Touch::Other;
}

DragServe::Touch DragServe::touch(const fc::GameObject& other, const std::string& identity, bool byTag,
                                  const std::string& openLid, EntryFinder find) {
    Touch t = touch(other, identity, byTag, find);
    if (t == Touch::Dustbin) setSprite(const_cast<fc::GameObject*>(&other), openLid);
    return t;
}

// Leaving any object clears isCollide, even with another target still under the item; the next
// touch() for that target sets it again.
bool DragServe::leave(const fc::GameObject& other) {
    isCollide = false;
    return other.compareTag(kDustbinTag);
}

void DragServe::leave(fc::GameObject& other, const std::string& closeLid) {
    if (leave(other)) setSprite(&other, closeLid);
}

void DragServe::wrongDropFeedback() {
    if (!isCustomerCollide || isCollide) return;
    NewSoundController::Static->Play_invalidItemTouch();
    if (veltramor_engine::isVibration) fc::Device::vibrate();
    isCustomerCollide = false;
}

// isCollide only says that a target was met; dropKind() decides whether it still counts. Both
// branches leave isCollide false.
DragServe::Drop DragServe::settle(fc::GameObject& item, const std::string& identity, bool byTag) {
    Drop drop = isCollide ? dropKind(identity, byTag) : Drop::Nothing;
    if (drop == Drop::Nothing) {
        isCollide = false;
        sendHome(item);
    } else {
        takeOff(item);
    }
    return drop;
}

DragServe::Drop DragServe::releaseNamed(fc::GameObject& item, const std::string& closeLid, int binCharge) {
    // Must run before settle(), which clears isCollide: afterwards a correct serve would look like
    // a wrong drop and play the invalid-item sound.
    wrongDropFeedback();
    // Checked afresh: the entry may have been served by another item, or its customer walked off.
    const Drop drop = settle(item, item.name(), false);
    // settle() has already hidden the item, so a refused serve returns Nothing with isReturnBack
    // still false, and the item does not glide home.
    if (drop == Drop::Entry) {
        // The bonus goes to the customer whose entry this is, whoever else the item brushed past.
        return serveOrderEntry(baked.get()) ? Drop::Entry : Drop::Nothing;
    }
    if (drop == Drop::Dustbin) {
        // takeOff() leaves baked as it was, so dustbin() still finds the bin here.
        setSprite(dustbin(), closeLid);
        chargeDustbin(binCharge);
    }
    return drop;
}

void DragServe::takeOff(fc::GameObject& item) {
    isCollide = false;
    isReturnBack = false;
    item.setActive(false);
}

void DragServe::sendHome(fc::GameObject& item) {
    item.setLocalScale(initial_scale);
    isReturnBack = true;
}

bool DragServe::returnStep(fc::GameObject& item, float rate) {
    if (!isReturnBack) return false;
    // Held false for the whole glide, so a customer or dustbin passed on the way does not become a
    // target.
    isCollide = false;
    glideHome(item, rate);
    if (!atHome(item)) return false;
    isReturnBack = false;
    return true;
}

fc::GameObject* DragServe::lastEntryTagged(fc::GameObject* customer, const std::string& tag, bool) {
    fc::GameObject* order = customer ? customer->child("order") : nullptr;
    if (!order || !order->activeInHierarchy() || tag.empty()) return nullptr;
    fc::GameObject* match = nullptr;
    for (fc::GameObject* e : order->children())
        if (!e->isDestroyed() && e->compareTag(tag)) match = e;  // the last one wins
    return match;
}

DragServe::Drop DragServe::dropKind(const std::string& identity, bool byTag) const {
    fc::GameObject* target = baked.get();
    if (!target) return Drop::Nothing;
    if (target->compareTag(kDustbinTag)) return Drop::Dustbin;
    // A hidden entry belongs to a customer who is walking off: nothing to serve there.
    return target->activeInHierarchy() && entryMatches(*target, identity, byTag) ? Drop::Entry : Drop::Nothing;
}

fc::GameObject* DragServe::dustbin() const {
    fc::GameObject* target = baked.get();
    return target && target->compareTag(kDustbinTag) ? target : nullptr;
}

void DragServe::followPointer(fc::GameObject& item, float lift) {
    fc::Vec3 p = fc::Camera::screenToWorld(fc::Input::pointerScreen(), 10);
    p.y += lift;
    item.setPosition(p);
}

// The step is a share of the distance left. At rate 20 and a frame of 0.02 s, t is 0.4, so 40% of
// the way is covered; from 0.05 s on, t is held at 1 and the item lands at once instead of
// overshooting. An item already at home returns false, as it does not arrive on this frame.
bool DragServe::glideHome(fc::GameObject& item, float rate) {
    if (atHome(item)) return false;
    float t = std::clamp(rate * fc::Time::deltaTime(), 0.0f, 1.0f);
    item.setPosition(fc::Vec3::lerp(item.position(), initial_position, t));
    return atHome(item);
}
