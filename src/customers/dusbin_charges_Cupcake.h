#pragma once

#include "DustbinChargeCore.h"

// The cupcake shop's dustbin: its own flag, the level cash label of the level's kind, no bar, no counters.
class dusbin_charges_Cupcake : public DustbinChargeCore {
    FC_COMPONENT(dusbin_charges_Cupcake)
public:
    static bool isDustbinAnim;

    void onEnable() override;
    void update() override;

protected:
    bool& dustbinFlag() override { return isDustbinAnim; }
    int& levelCash() override;
    int selectedLevel() const override;
    bool hasBar() const override { return false; }
    bool keepsCounters() const override { return false; }

private:
    void findLevelCashLabel();
};
