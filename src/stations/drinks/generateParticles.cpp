/*
 * Makes falling drops for a pouring machine part. Showing the object starts a routine that makes
 * two drops and then starts itself again by name. generate_p() picks the template and the drop's
 * name from the name of the object it sits on.
 */
#include "generateParticles.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"

FC_REGISTER_COMPONENT(generateParticles)

void generateParticles::awake() {
    registerRoutine("genrate_p_anim", [this] { return genrate_p_anim(); });
}

// The loop ends by itself when the pour child is hidden, since its routines end with it.
void generateParticles::onEnable() { startRoutine("genrate_p_anim"); }

fc::Routine generateParticles::genrate_p_anim() {
    // One round lasts 0.041 + 0.08 = 0.121 seconds and gives two drops, roughly sixteen a second.
    co_await fc::Wait::seconds(0.041);
    generate_p();
    co_await fc::Wait::seconds(0.08);
    generate_p();
    startRoutine("genrate_p_anim");
}

void generateParticles::generate_p() {
    const std::string& n = gameObject()->name();
    const char* path = nullptr;
    const char* dropName = nullptr;
    if (n == "coffeeFalling") {
        path = "dp";
        dropName = "coffee_particle";
    } else if (n == "tea_anim") {
        path = "dp1";
        dropName = "tea_particle";
    } else if (n == "beer_anim") {
        path = "dp1";
        dropName = "beer_particle";
    } else {
        // Under another name the routine keeps running but makes nothing.
        return;
    }
    fc::Vec3 at = gameObject()->position();
    at.z = 0;
    fc::GameObject* drop = fc::Resources::instantiate(path, at);
    drop->setName(dropName);
}
