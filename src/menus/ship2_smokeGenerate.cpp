/*
 * Spawns two trails of puffs under this object. start sizes both lists and starts two routines,
 * which share the trail coroutine but differ in template path and target list, so they run
 * independently of each other.
 */
#include "ship2_smokeGenerate.h"

#include <exception>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"

FC_REGISTER_COMPONENT(ship2_smokeGenerate)

void ship2_smokeGenerate::describe(fc::Fields& f) {
    f.field("ship2_smoke", ship2_smoke);
    f.field("ship2_smoke1", ship2_smoke1);
}

void ship2_smokeGenerate::awake() {
    registerRoutine("generate_smoke", [this] { return generate_smoke(); });
    registerRoutine("generate_smoke2", [this] { return generate_smoke2(); });
}

void ship2_smokeGenerate::start() {
    // Must come before the routines start: trail writes puffs by index and does not grow the list.
    smoke2.assign(kPuffs, {});
    smoke3.assign(kPuffs, {});
    startRoutine("generate_smoke");
    startRoutine("generate_smoke2");
}

// Not a coroutine itself: it hands back the routine that trail creates. The list pointer refers to
// a member, so this component has to outlive the routine.
fc::Routine ship2_smokeGenerate::generate_smoke() { return trail(ship2_smoke, &smoke2); }
fc::Routine ship2_smokeGenerate::generate_smoke2() { return trail(ship2_smoke1, &smoke3); }

// The path is taken by value so that the coroutine has its own copy across the waits.
fc::Routine ship2_smokeGenerate::trail(std::string templatePath, std::vector<fc::Ref<fc::GameObject>>* puffs) {
    for (int i = 0; i < kPuffs; ++i) {
        // No wait before the first puff; with eight puffs the last one comes after 7 * 0.25 = 1.75
        // s.
        if (i > 0) co_await fc::Wait::seconds(0.25);
        fc::GameObject* puff = nullptr;
        try {
            puff = fc::Resources::instantiate(templatePath, gameObject());
        } catch (const std::exception& e) {
            // A decoration: a bad template costs the smoke, not the scene.
            fc::Log::warning(std::string("smoke: ") + e.what());
            // Ends this trail alone. Puffs already made stay, the remaining slots keep their empty
            // refs, and the other trail carries on.
            co_return;
        }
        (*puffs)[i] = puff->ref();
    }
}
