#pragma once

#include <cmath>

namespace fc {

// Positions compare equal within 1e-5 so that "exactly at its seat" holds through parent transforms.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    bool operator==(const Vec3& o) const {
        return std::fabs(x - o.x) < 1e-5f && std::fabs(y - o.y) < 1e-5f && std::fabs(z - o.z) < 1e-5f;
    }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 scaled(const Vec3& s) const { return {x * s.x, y * s.y, z * s.z}; }

    static float distance(const Vec3& a, const Vec3& b) { return (a - b).length(); }
    // A step that would pass the target lands on it.
    static Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxDelta) {
        Vec3 d = to - from;
        float len = d.length();
        if (len <= maxDelta || len == 0.0f) return to;
        return from + d * (maxDelta / len);
    }
    static Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // centre and size
    bool contains(float px, float py) const {
        return px >= x - w / 2 && px <= x + w / 2 && py >= y - h / 2 && py <= y + h / 2;
    }
};

}  // namespace fc
