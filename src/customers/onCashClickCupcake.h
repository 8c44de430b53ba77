#pragma once

#include "CashNoteCore.h"

// The cupcake shop's cash note: no bar, earnings never wrap, the level's decision asks lying notes to
// collect themselves a frame later, and the first note collected in the tutorial ends it.
class onCashClickCupcake : public CashNoteCore {
    FC_COMPONENT(onCashClickCupcake)
public:
    static int currentCashAmount;
    bool count_me = false;

    void awake() override;
    void update() override;
    void onPointerDown() override;

    // The level cash label of the level's target kind.
    static fc::GameObject* levelCashLabel();

protected:
    int& levelCash() override { return currentCashAmount; }
    fc::GameObject* seatMarker(int k) const override;
    int selectedLevel() const override;
    bool hasBar() const override { return false; }
    bool wrapsEarnings() const override { return false; }
    float timeOutCollectDelay() const override { return 0; }
};
