#include "Input.h"

#include <deque>
#include <set>
#include <utility>

namespace fc {
namespace {
// Pointer events arrive between steps in any number; the engine takes one batch per step. A press that
// follows a release opens a new batch, so that a release is always dispatched to the press it ends before
// the next press is picked: a quick release and press within one step would otherwise reach the new item
// as its own tap, and the released one would never hear it was let go.
struct InputState {
    std::deque<Input::Pending> queued;
    bool held = false;  // as of the last batch taken
    Vec3 pos;           // as of the last batch taken
    std::set<std::string> keysQueued, keysNow;
};
InputState& is() {
    static InputState s;
    return s;
}
// Whether the pointer is down once every queued event has been taken.
bool heldAtEnd(const InputState& s) {
    if (s.queued.empty()) return s.held;
    const Input::Pending& last = s.queued.back();
    return last.release ? false : (last.press || s.held);
}
}  // namespace

void Input::press(float sx, float sy) {
    auto& s = is();
    if (s.queued.empty() || s.queued.back().release) s.queued.emplace_back();
    Pending& p = s.queued.back();
    p.press = true;
    p.x = sx;
    p.y = sy;
}
void Input::moveTo(float sx, float sy) {
    auto& s = is();
    if (s.queued.empty()) s.queued.emplace_back();
    Pending& p = s.queued.back();
    p.moved = true;
    p.x = sx;
    p.y = sy;
}
void Input::release() {
    auto& s = is();
    if (!heldAtEnd(s)) return;
    if (s.queued.empty()) {
        s.queued.emplace_back();
        s.queued.back().x = s.pos.x;
        s.queued.back().y = s.pos.y;
    }
    s.queued.back().release = true;
}
void Input::keyDown(const std::string& key) { is().keysQueued.insert(key); }
bool Input::pointerHeld() { return is().held; }
Vec3 Input::pointerScreen() { return is().pos; }
bool Input::getKeyDown(const std::string& key) { return is().keysNow.count(key) > 0; }
void Input::beginStep() {
    auto& s = is();
    s.keysNow = std::move(s.keysQueued);
    s.keysQueued.clear();
}
Input::Pending Input::takePending() {
    auto& s = is();
    Pending p;
    if (!s.queued.empty()) {
        p = s.queued.front();
        s.queued.pop_front();
        if (p.press || p.moved || p.release) s.pos = {p.x, p.y};
        if (p.press) s.held = true;
        if (p.release) s.held = false;
    }
    p.x = s.pos.x;
    p.y = s.pos.y;
    return p;
}
std::set<std::string> Input::takeKeys() { return std::exchange(is().keysNow, {}); }
void Input::reset() { is() = InputState{}; }

namespace {
// Apart from the input state: an engine's reset must not forget what the platform shows.
ScreenOverlay* gOverlay = nullptr;
}  // namespace
void Input::setOverlay(ScreenOverlay* overlay) { gOverlay = overlay; }
ScreenOverlay* Input::overlay() { return gOverlay; }

Vec3 Camera::screenToWorld(const Vec3& screen, float depth) {
    return {(screen.x - kScreenWidth / 2) / kPixelsPerUnit, (kScreenHeight / 2 - screen.y) / kPixelsPerUnit, depth};
}
Vec3 Camera::worldToScreen(const Vec3& world) {
    return {world.x * kPixelsPerUnit + kScreenWidth / 2, kScreenHeight / 2 - world.y * kPixelsPerUnit, 0};
}

}  // namespace fc
