/*
 * Lets a fixed run of ten drops fall from the object it sits on, started once from start() and not
 * repeated when the object is shown again.
 */
#include "generateParticles_saladbar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"

FC_REGISTER_COMPONENT(generateParticles_saladbar)

void generateParticles_saladbar::describe(fc::Fields& f) { f.field("particle_obj", particle_obj); }

void generateParticles_saladbar::awake() {
    registerRoutine("genrate_p_anim", [this] { return genrate_p_anim(); });
}

fc::Routine generateParticles_saladbar::genrate_p_anim() {
    // The run lasts about two seconds: 0.041 before the first drop, then 0.2 after each of the
    // ten.
    co_await fc::Wait::seconds(0.041);
    for (int i = 0; i < 10; ++i) {
        generate_p();
        co_await fc::Wait::seconds(0.2);
    }
}

void generateParticles_saladbar::generate_p() {
    // The template path is a scene field, so it is checked before use.
    if (gameObject()->name() != "tea_anim" || !fc::Resources::exists(particle_obj)) return;
    fc::Vec3 at = gameObject()->position();
    at.z = 0;
    fc::GameObject* drop = fc::Resources::instantiate(particle_obj, at);
    drop->setName("tea_particle");
}
