/*
 * Turns engine callbacks into label text, trace lines, tags and positions that can be observed
 * from outside. The statics are shared by all probes, while the press and frame counts belong to
 * each one. awake() writes the report once, so later changes to the values it shows do not reach
 * it, whereas update() reads quitAfter afresh each time.
 */
#include "TouchProbe.h"

#include <stdexcept>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(TouchProbe)

int TouchProbe::level = 3;
bool TouchProbe::flag = false;
float TouchProbe::speed = 1.5f;
std::string TouchProbe::greeting = "hello";
int TouchProbe::quitAfter = 0;
FC_REGISTER_STATIC(TouchProbe, level)
FC_REGISTER_STATIC(TouchProbe, flag)
FC_REGISTER_STATIC(TouchProbe, speed)
FC_REGISTER_STATIC(TouchProbe, greeting)
FC_REGISTER_STATIC(TouchProbe, quitAfter)

void TouchProbe::describe(fc::Fields& f) {
    f.field("report", report);
    f.field("throwOnPress", throwOnPress);
}

void TouchProbe::awake() {
    // The report label is optional; without one, nothing is written.
    if (auto* r = report.get())
        r->text = "level " + std::to_string(level) + " pref " + std::to_string(fc::Prefs::getInt("probe_level")) + " " +
                  fc::Prefs::getString("probe_name", "-") + " " + greeting;
}

void TouchProbe::start() { fc::Engine::get().trace("probe started " + gameObject()->name()); }

void TouchProbe::update() {
    ++frames;
    // The count is raised first, so quitAfter = 1 quits in the first update.
    if (quitAfter > 0 && frames == quitAfter) {
        fc::Engine::get().trace("probe quits at frame " + std::to_string(frames));
        fc::Device::quit();
    }
    if (fc::Input::getKeyDown("escape")) fc::Device::quit();
}

void TouchProbe::onPointerDown() {
    // Throws before counting, so a failing press leaves presses and the label unchanged.
    if (throwOnPress) throw std::runtime_error("probe blew up");
    ++presses;
    if (auto* l = getComponent<fc::Label>()) l->text = "down " + std::to_string(presses);
}

void TouchProbe::onPointerDrag() { gameObject()->setPosition(fc::Camera::screenToWorld(fc::Input::pointerScreen())); }

void TouchProbe::onPointerUp() { gameObject()->setTag("up"); }

void TouchProbe::onContactEnter(fc::Collider2D& other) {
    // Replaces the tag onPointerUp() sets, and the reverse; the later event wins.
    gameObject()->setTag("touching " + other.gameObject()->name());
}
