#pragma once

#include "CashNoteCore.h"

// The sea-food restaurant's cash note; `currentCashAmount` is the level cash, reset by the level loader.
class onCashClick_forth : public CashNoteCore {
    FC_COMPONENT(onCashClick_forth)
public:
    static int currentCashAmount;

    void start() override;

protected:
    int& levelCash() override { return currentCashAmount; }
    fc::GameObject* seatMarker(int k) const override;
    int selectedLevel() const override;
};
