#pragma once

#include <set>
#include <string>

#include "Math.h"

namespace fc {

class GameObject;

// Something the platform shows over the whole scene (a service's own screen). While it is open it takes
// every press and key of the step, and the scene sees none of them.
class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    virtual bool isOpen() const = 0;
    virtual void press(float sx, float sy) = 0;  // reference-screen pixels
    virtual void key(const std::string& key) = 0;
};

// The pointer (mouse or scripted touch) in screen pixels, y down, on a 1280x720 reference screen.
class Input {
public:
    // Queued by front ends and tests; taken at the input phase of the next step. A press after a release is
    // taken one step later, so the release still reaches what it lets go.
    static void press(float sx, float sy);
    static void moveTo(float sx, float sy);
    static void release();
    static void keyDown(const std::string& key);  // "escape"

    // As of the input phase of the last step.
    static bool pointerHeld();
    static Vec3 pointerScreen();
    static bool getKeyDown(const std::string& key);  // during the step it was pressed

    // The overlay that takes the input while it is open (one at a time; it must outlive its use).
    static void setOverlay(ScreenOverlay* overlay);
    static ScreenOverlay* overlay();

    // Engine use.
    static void beginStep();
    static std::set<std::string> takeKeys();  // this step's keys, which the scene then no longer sees
    static void reset();
    struct Pending {
        bool press = false, release = false, moved = false;
        float x = 0, y = 0;
    };
    static Pending takePending();
};

// Orthographic camera: the reference screen shows kWorldHeight units, centred on the origin.
class Camera {
public:
    static constexpr float kScreenWidth = 1280, kScreenHeight = 720;
    static constexpr float kWorldHeight = 7.2f;
    static constexpr float kPixelsPerUnit = kScreenHeight / kWorldHeight;
    static Vec3 screenToWorld(const Vec3& screen, float depth = 0);
    static Vec3 worldToScreen(const Vec3& world);
};

}  // namespace fc
