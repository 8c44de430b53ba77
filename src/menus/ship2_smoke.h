#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// One smoke puff: three seconds after it appears it blinks off and on, which restarts its animation. The
// animation: over each kCycle seconds the puff rises, swells and fades from where it was placed, then again.
class ship2_smoke : public fc::Component {
    FC_COMPONENT(ship2_smoke)
public:
    static constexpr float kCycle = 2;
    static constexpr float kRise = 0.6f, kDrift = 0.15f;  // world units over a cycle
    static constexpr float kSwell = 0.8f;                 // scale gained over a cycle

    void awake() override;
    void onEnable() override;
    void update() override;
    fc::Routine generate_smoke();

private:
    bool placed_ = false;
    fc::Vec3 home_;
    float alpha_ = 1;
    float age_ = 0;
};
