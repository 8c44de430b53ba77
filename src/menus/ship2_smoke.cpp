#include "ship2_smoke.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(ship2_smoke)

void ship2_smoke::awake() {
    registerRoutine("generate_smoke", [this] { return generate_smoke(); });
}

void ship2_smoke::onEnable() { startRoutine("generate_smoke"); }

fc::Routine ship2_smoke::generate_smoke() {
    co_await fc::Wait::seconds(3);
    // Hiding ends this routine; showing again starts the next one.
    gameObject()->setActive(false);
    gameObject()->setActive(true);
    stopRoutine("generate_smoke");
}
