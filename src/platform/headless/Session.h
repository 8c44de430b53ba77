#pragma once

#include <limits>
#include <optional>
#include <string>

#include "../engine/Math.h"

namespace fc {

class Engine;
class GameObject;

// Plays a session on the running engine the way a player would: whole steps, and touches through fc::Input
// at the screen point of an object. The script driver and the test harness both go through here.
class Session {
public:
    static constexpr int kDragSteps = 8;

    explicit Session(Engine& engine) : engine_(engine) {}

    void step(int n = 1);
    // Whole steps covering `seconds` (0.1 s is exactly 6 steps).
    void advance(double seconds);
    // At most kMaxSteps; a script checks its waits against kMaxWaitSeconds before it runs.
    static int stepsFor(double seconds);
    static constexpr int kMaxSteps = std::numeric_limits<int>::max();
    static constexpr double kMaxWaitSeconds = kMaxSteps / 60.0;

    // Each takes the steps it needs for the engine to see it: tap two (press, release), press and release one,
    // drag kDragSteps. They return false, doing nothing, when the object is missing (or, for drag, the pointer
    // is not held).
    bool tap(const std::string& path);
    bool press(const std::string& path);
    bool drag(const std::string& path, int steps = kDragSteps);
    void release();
    void key(const std::string& name);
    bool held() const { return held_; }

    // Objects active or not, the first in scene order.
    static GameObject* find(const std::string& path);
    static Vec3 screenPointOf(const GameObject& o);

    // Readings for scripts and tests; empty when the object (or its label) is missing.
    static std::optional<std::string> label(const std::string& path);
    static std::optional<std::string> tag(const std::string& path);
    static std::optional<bool> active(const std::string& path);      // active in the hierarchy
    static std::optional<std::string> pref(const std::string& key);  // as text: 12, 0.5, or the string
    static bool prefIsString(const std::string& key);
    std::string scene() const;

private:
    Engine& engine_;
    bool held_ = false;
    Vec3 pointer_;
};

}  // namespace fc
