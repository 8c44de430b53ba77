#include "DragServe.h"

#include <algorithm>

#include "StationObjects.h"
#include "customers/OrderServing.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

bool entryMatches(const fc::GameObject& entry, const std::string& identity, bool byTag) {
    if (!isWaitingEntryTag(entry.tag())) return false;
    return byTag ? entry.tag() == identity : (entry.name() == identity && entry.tag() != "ordered");
}

void DragServe::begin(const fc::GameObject& item) {
    isCollide = false;
    isCustomerCollide = false;
    isReturnBack = false;
    initial_position = item.position();
    initial_scale = item.localScale();
}

DragServe::Touch DragServe::touch(const fc::GameObject& other, const std::string& identity, bool byTag) {
    if (other.compareTag(kCustomerTag)) {
        auto* customer = const_cast<fc::GameObject*>(&other);
        isCustomerCollide = true;
        currentCustomer = customer->ref();
        if (fc::GameObject* entry = findWaitingEntry(customer, identity, byTag)) {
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

bool DragServe::leave(const fc::GameObject& other) {
    isCollide = false;
    return other.compareTag(kDustbinTag);
}

DragServe::Drop DragServe::dropKind(const std::string& identity, bool byTag) const {
    fc::GameObject* target = baked.get();
    if (!target) return Drop::Nothing;
    if (target->compareTag(kDustbinTag)) return Drop::Dustbin;
    return entryMatches(*target, identity, byTag) ? Drop::Entry : Drop::Nothing;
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

bool DragServe::glideHome(fc::GameObject& item, float rate) {
    if (atHome(item)) return false;
    float t = std::clamp(rate * fc::Time::deltaTime(), 0.0f, 1.0f);
    item.setPosition(fc::Vec3::lerp(item.position(), initial_position, t));
    return atHome(item);
}
