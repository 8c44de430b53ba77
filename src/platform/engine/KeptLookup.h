#pragma once

#include <cstdint>
#include <string>

#include "GameObject.h"
#include "Math.h"
#include "Ref.h"

namespace fc {

// A direct child found by its name and kept as a weak handle between steps. It is looked for again only when
// asked under another object, or when that object's children or their names changed since, so it always reads
// what `from->child(name)` reads. The name is one name, not a path.
class KeptChild {
public:
    explicit KeptChild(std::string name) : name_(std::move(name)) {}

    GameObject* in(const GameObject* from) {
        if (!from) return nullptr;
        if (from->serial() == fromSerial_ && from->childrenStamp() == stamp_) return found_.get();
        GameObject* c = from->child(name_);
        found_ = c ? c->ref() : Ref<GameObject>{};
        fromSerial_ = from->serial();
        stamp_ = from->childrenStamp();
        return c;
    }

private:
    std::string name_;
    uint64_t fromSerial_ = 0, stamp_ = 0;
    Ref<GameObject> found_;
};

// The first live component of a class on an object, kept as a weak handle between steps. It is looked for
// again when asked about another object, or when the one kept was destroyed (or none was found): components
// are only ever added after the others, so the first one of a class stays the first while it lives.
template <class T>
class KeptComponent {
public:
    T* on(const GameObject* o) {
        if (!o) return nullptr;
        if (o->serial() == serial_)
            if (T* t = found_.get()) return t;
        serial_ = o->serial();
        found_ = o->getComponentRef<T>();
        return found_.get();
    }

private:
    uint64_t serial_ = 0;
    Ref<T> found_;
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
