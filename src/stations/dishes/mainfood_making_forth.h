#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A sea food boiling in its pot: ready after "potCookingTime_forth" + 1 seconds, burnt after
// "potBurningTime_forth" + 1 more. Tapped ready it moves onto the first plate with an empty food slot;
// tapped burnt it is thrown away, free of charge.
class mainfood_making_forth : public fc::Component {
    FC_COMPONENT(mainfood_making_forth)
public:
    int makingCounter = 0;
    int burningCounter = 0;
    bool isBurn = false;
    bool isReady = false;
    std::string burnImg, readyImg;
    std::string openDustbin, closeDustbin;
    fc::Ref<fc::GameObject> boilingPot;

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void chkEmptyPlate();
    // The pot (1 to 3) whose "place" lies where this food is; 0 for none.
    int potNumber() const;

private:
    fc::Routine startFoodMaking();
    fc::Routine startBreadBurning();
    fc::Routine throwInDustbin();
    fc::Routine destroy_(fc::Ref<fc::GameObject> plate);
    fc::GameObject* pot(int k) const;
};
