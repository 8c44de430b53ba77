#pragma once

#include <string>

#include "platform/engine/Component.h"

// Ten drops from a salad-bar tea machine's pour "tea_anim", on its first pour in the scene.
class generateParticles_saladbar : public fc::Component {
    FC_COMPONENT(generateParticles_saladbar)
public:
    std::string particle_obj = "saladBar/tea_particle";

    void awake() override;
    void start() override { startRoutine("genrate_p_anim"); }
    void describe(fc::Fields& f) override;
    void generate_p();

private:
    fc::Routine genrate_p_anim();
};
