#pragma once

#include <cstdint>
#include <string>

#include "GameObject.h"
#include "Math.h"
#include "Ref.h"

namespace fc {

// A direct child found by its name and kept between steps. It is looked for again only when asked under another
// object, or when that object's children or their names changed since, so it always reads what
// `from->child(name)` reads. The name is one name, not a path.
//
// The child is kept as a plain pointer: a child that is destroyed, renamed or moved to another parent changes
// its parent's children stamp first, so while `from` keeps the serial and the stamp it was found under, the
// child is still there, alive. `from` must be a live object.
class KeptChild {
public:
    explicit KeptChild(std::string name) : name_(std::move(name)) {}

    GameObject* in(const GameObject* from) {
        if (!from) return nullptr;
        if (from->serial() == fromSerial_ && from->childrenStamp() == stamp_) return found_;
        found_ = from->child(name_);
        fromSerial_ = from->serial();
        stamp_ = from->childrenStamp();
        return found_;
    }

private:
    std::string name_;
    uint64_t fromSerial_ = 0, stamp_ = 0;
    GameObject* found_ = nullptr;
};

// The first live component of a class on an object, kept between steps. It is looked for again when asked about
// another object, or when the one kept was destroyed (or none was found): components are only ever added after
// the others, so the first one of a class stays the first while it lives.
//
// The component is kept as a plain pointer next to its object's address and serial: an object frees its
// components only when it is freed itself, so while the same object is asked about, the pointer is good (a
// destroyed component stays in memory, marked). Keep one only within the engine its object belongs to.
template <class T>
class KeptComponent {
public:
    T* on(const GameObject* o) {
        if (!o) return nullptr;
        if (o == object_ && o->serial() == serial_ && found_ && !found_->isDestroyed()) return found_;
        object_ = o;
        serial_ = o->serial();
        found_ = o->getComponent<T>();
        return found_;
    }

private:
    const GameObject* object_ = nullptr;
    uint64_t serial_ = 0;
    T* found_ = nullptr;
};

// An object's world position, worked out again only when asked about another object, or when the object or
// one of its parents was placed since (the same sums give the same position).
class KeptPosition {
public:
    Vec3 of(const GameObject& o) {
        if (o.serial() != serial_ || o.placedSince(at_)) {
            serial_ = o.serial();
            at_ = GameObject::changeClock();
            position_ = o.position();
        }
        return position_;
    }

private:
    uint64_t serial_ = 0, at_ = 0;
    Vec3 position_;
};

}  // namespace fc
