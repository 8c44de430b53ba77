#include "Input.h"

#include <set>

namespace fc {
namespace {
struct InputState {
    Input::Pending pending;
    bool held = false;
    Vec3 pos;
    std::set<std::string> keysQueued, keysNow;
};
InputState& is() {
    static InputState s;
    return s;
}
}  // namespace

void Input::press(float sx, float sy) {
    auto& s = is();
    s.pending.press = true;
    s.pending.x = sx;
    s.pending.y = sy;
    s.pos = {sx, sy};
    s.held = true;
}
void Input::moveTo(float sx, float sy) {
    auto& s = is();
    s.pending.moved = true;
    s.pending.x = sx;
    s.pending.y = sy;
    s.pos = {sx, sy};
}
void Input::release() {
    auto& s = is();
    if (!s.held && !s.pending.press) return;
    s.pending.release = true;
    s.pending.x = s.pos.x;
    s.pending.y = s.pos.y;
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
    Pending p = s.pending;
    p.x = s.pos.x;
    p.y = s.pos.y;
    if (p.release) s.held = false;
    s.pending = {};
    return p;
}
void Input::reset() { is() = InputState{}; }

Vec3 Camera::screenToWorld(const Vec3& screen, float depth) {
    return {(screen.x - kScreenWidth / 2) / kPixelsPerUnit, (kScreenHeight / 2 - screen.y) / kPixelsPerUnit, depth};
}
Vec3 Camera::worldToScreen(const Vec3& world) {
    return {world.x * kPixelsPerUnit + kScreenWidth / 2, kScreenHeight / 2 - world.y * kPixelsPerUnit, 0};
}

}  // namespace fc
