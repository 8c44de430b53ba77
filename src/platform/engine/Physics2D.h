#pragma once

#include <cstdint>
#include <vector>

#include "Component.h"
#include "Contacts.h"
#include "Math.h"

namespace fc {

struct PressScope;

// Colliders take pointer presses and report contacts. Shapes are in local units, scaled by the
// object's lossy scale and placed at its world position.
class Collider2D : public Component {
public:
    // Topmost first: higher sorting order of the object's sprite, then nearer z, then newer.
    virtual bool containsPoint(float wx, float wy) const = 0;
    virtual void worldPolygon(std::vector<Vec3>& out) const = 0;
    bool overlaps(const Collider2D& other) const;
    int pickOrder() const;
    // The world outline, worked out again only when the shape, or the place, scale or parent of the object or
    // of one of its parents, changed since it was last worked out (then `workedOut` is set).
    const ContactOutline& worldOutline(bool* workedOut = nullptr) const;

protected:
    // Whether the shape's numbers differ from those the outline was last worked out from; remembers them.
    virtual bool reshaped() const = 0;

private:
    mutable ContactOutline outline_;
    mutable uint64_t outlinedAt_ = 0;
    mutable bool outlined_ = false;
};

class BoxCollider2D : public Collider2D {
    FC_COMPONENT(BoxCollider2D)
public:
    Vec3 size{1, 1, 0};
    Vec3 offset;
    bool containsPoint(float wx, float wy) const override;
    void worldPolygon(std::vector<Vec3>& out) const override;
    void describe(Fields& f) override;

protected:
    bool reshaped() const override;

private:
    mutable Vec3 outlinedSize_, outlinedOffset_;
};

class PolygonCollider2D : public Collider2D {
    FC_COMPONENT(PolygonCollider2D)
public:
    std::vector<float> points;  // x0, y0, x1, y1, ... (convex or not; overlap by SAT on the hull is not assumed)
    bool containsPoint(float wx, float wy) const override;
    void worldPolygon(std::vector<Vec3>& out) const override;
    void describe(Fields& f) override;

protected:
    bool reshaped() const override;

private:
    mutable std::vector<float> outlinedPoints_;
};

class Physics2D {
public:
    // The topmost enabled collider of an active object under the world point within the press's scope, or
    // nullptr: while a prompt is open only its own colliders are hit.
    static Collider2D* pick(float wx, float wy, const PressScope& scope);
    // The same for a press made now.
    static Collider2D* pick(float wx, float wy);
};

}  // namespace fc
