/*
 * Each press starts the routine registered in awake(), which sets the scale to 0.9, then 0.95,
 * then the remembered size.
 */
#include "btn_anim.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(btn_anim)

void btn_anim::describe(fc::Fields& f) {
    f.method("OnPress", [this] { OnPress(); });
}

void btn_anim::awake() {
    registerRoutine("scale_inOut", [this] { return scale_inOut(); });
}

// Read once, before any pulse, so overlapping pulses still end at the resting scale.
void btn_anim::start() { initialSize = gameObject()->localScale(); }

void btn_anim::OnPress() { startRoutine("scale_inOut"); }

fc::Routine btn_anim::scale_inOut() {
    co_await fc::Wait::seconds(0);
    gameObject()->setLocalScale({0.9f, 0.9f, 0.9f});
    co_await fc::Wait::seconds(0.05);
    gameObject()->setLocalScale({0.95f, 0.95f, 0.95f});
    co_await fc::Wait::seconds(0.05);
    gameObject()->setLocalScale(initialSize);
}
