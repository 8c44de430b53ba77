/*
 * Plays a short click pulse: OnBtnClick, exposed by name through describe, starts the routine that
 * awake registered, so both must use the same routine name.
 */
#include "scale_in.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(scale_in)

void scale_in::describe(fc::Fields& f) {
    f.method("OnBtnClick", [this] { OnBtnClick(); });
}

void scale_in::awake() {
    registerRoutine("scaleInOut", [this] { return scaleInOut(); });
}

void scale_in::OnBtnClick() { startRoutine("scaleInOut"); }

fc::Routine scale_in::scaleInOut() {
    co_await fc::Wait::seconds(0);
    gameObject()->setLocalScale({1.03f, 1.04f, 1});
    co_await fc::Wait::seconds(0.1);
    // Both scales are absolute, so the object ends at (1, 1, 1) whatever scale it had before the
    // click.
    gameObject()->setLocalScale({1, 1, 1});
}
