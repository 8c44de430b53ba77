#pragma once

#include "DustbinChargeCore.h"

// The breakfast bar's dustbin charges: flag `manager.isDustbinAnim`, level cash `onCashClick.currentCashAmount`.
class dusbin_charges : public DustbinChargeCore {
    FC_COMPONENT(dusbin_charges)

protected:
    bool& dustbinFlag() override;
    int& levelCash() override;
    int selectedLevel() const override;
    void onBinnedItemsWrapped() override;
};
