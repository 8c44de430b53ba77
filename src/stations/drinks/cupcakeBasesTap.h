#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class cupCakeImages;

// An ingredient button of the cupcake station, a child of its layer's object "0" to "5": a base starts a
// cupcake, the other layers are added in their order's rules, each with a short pop.
class cupcakeBasesTap : public fc::Component {
    FC_COMPONENT(cupcakeBasesTap)
public:
    // The cupcake in progress, or none.
    static fc::Ref<fc::GameObject> cupcake_sample;
    fc::Ref<cupCakeImages> CCI;

    void awake() override;
    void onPointerDown() override;

private:
    fc::Routine cupcake_anim();
    bool addLayer(int layer, bool accepted);
};
