#pragma once

#include "platform/engine/Component.h"

// One smoke puff: three seconds after it appears it blinks off and on, which restarts its animation.
class ship2_smoke : public fc::Component {
    FC_COMPONENT(ship2_smoke)
public:
    void awake() override;
    void onEnable() override;
    fc::Routine generate_smoke();
};
