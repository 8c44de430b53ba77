#pragma once

#include "CashNoteCore.h"

// The salad bar's cash note; `currentCashAmount` is its level cash, reset by the level loader.
class onCashClick_saladBar : public CashNoteCore {
    FC_COMPONENT(onCashClick_saladBar)
public:
    static int currentCashAmount;

protected:
    int& levelCash() override { return currentCashAmount; }
    fc::GameObject* seatMarker(int k) const override;
    int selectedLevel() const override;
};
