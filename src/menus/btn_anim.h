#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// A press pulse: shrinks its object a little and springs back to the scale it had at start. It runs on
// touch-down and on release alike, so one tap pulses twice.
class btn_anim : public fc::Component {
    FC_COMPONENT(btn_anim)
public:
    fc::Vec3 initialSize{1, 1, 1};

    void awake() override;
    void start() override;
    void describe(fc::Fields& f) override;
    void onPointerDown() override { OnPress(); }
    void onPointerUp() override { OnPress(); }

    // The press notice, also bound to buttons by name.
    void OnPress();
    fc::Routine scale_inOut();
};
