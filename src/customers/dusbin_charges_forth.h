#pragma once

#include "DustbinChargeCore.h"

// The sea-food restaurant's dustbin charges: flag `manager.isDustbinAnim`, level cash
// `onCashClick_forth.currentCashAmount`.
class dusbin_charges_forth : public DustbinChargeCore {
    FC_COMPONENT(dusbin_charges_forth)

protected:
    bool& dustbinFlag() override;
    int& levelCash() override;
    int selectedLevel() const override;
};
