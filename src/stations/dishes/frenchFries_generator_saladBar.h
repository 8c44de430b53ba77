#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The salad bar's fryer: a tap fries a batch (red light blinking); once it is ready a tap puts one portion
// "frenchFry" on every free place within the places bought.
class frenchFries_generator_saladBar : public fc::Component {
    FC_COMPONENT(frenchFries_generator_saladBar)
public:
    fc::Ref<fc::GameObject> place1, place2, place3;
    fc::Ref<fc::GameObject> fry1, fry2, fry3;
    std::string frenchfry_P = "saladBar/frenchFry";
    // Seconds fried so far, shared by every running fry tick.
    int var = 0;
    bool isReady = false;
    std::string readyFry, makingFry;

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void chkEmptyPlaces();
    void generateFries();

private:
    fc::Routine startMakingFries();
    fc::Routine fryLights();
    void repair();
    fc::Ref<fc::GameObject>& place(int k);
    fc::Ref<fc::GameObject>& fry(int k);
};
