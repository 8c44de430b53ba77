#pragma once

#include "CashNoteCore.h"

// The breakfast bar's cash note; `currentCashAmount` is the level cash, reset by the level loader.
class onCashClick : public CashNoteCore {
    FC_COMPONENT(onCashClick)
public:
    static int currentCashAmount;

protected:
    int& levelCash() override { return currentCashAmount; }
    fc::GameObject* seatMarker(int k) const override;
    int selectedLevel() const override;
    void onEarningsWrapped() override;
};
