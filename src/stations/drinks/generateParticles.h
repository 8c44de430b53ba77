#pragma once

#include "platform/engine/Component.h"

// On a machine's pour child ("tea_anim", "coffeeFalling", "beer_anim"): drops fall while it is shown.
class generateParticles : public fc::Component {
    FC_COMPONENT(generateParticles)
public:
    void awake() override;
    void onEnable() override;
    void generate_p();

private:
    fc::Routine genrate_p_anim();
};
