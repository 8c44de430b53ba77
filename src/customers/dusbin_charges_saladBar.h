#pragma once

#include "DustbinChargeCore.h"

// The salad bar's dustbin charges: flag `manager.isDustbinAnim`, level cash `onCashClick_saladBar.currentCashAmount`;
// the binned-items counter wraps at 50 without an achievement step.
class dusbin_charges_saladBar : public DustbinChargeCore {
    FC_COMPONENT(dusbin_charges_saladBar)

protected:
    bool& dustbinFlag() override;
    int& levelCash() override;
    int selectedLevel() const override;
};
