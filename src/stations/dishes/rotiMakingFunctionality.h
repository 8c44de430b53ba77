#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/StationTimer.h"

// A roti on a salad-bar stove: it bakes by itself, becomes ready and then burns unless taken. A tap on a
// ready roti sends it to the first plate without one; a tap on a burnt roti throws it away.
class rotiMakingFunctionality : public fc::Component {
    FC_COMPONENT(rotiMakingFunctionality)
public:
    int makingCounter = 0;
    int burningCounter = 0;
    bool isReady = false;
    bool isBurn = false;
    std::string readyImg, burnImg, rotiPlate, openDustbin, closeDustbin;

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;
    void chkEmptyPlate();

private:
    fc::Routine startBreadMaking();
    fc::Routine startBreadBurning();
    fc::Routine start_smoke();
    fc::Routine throwInDustbin();
    fc::Routine destroy_(fc::Ref<fc::GameObject> plate);
    void smoke(const char* name, bool on);
    bool sent_ = false;
};
