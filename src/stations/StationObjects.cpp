/*
 * Shows a dustbin charge on its label and raises the flag the caller picks, the game-wide one by
 * default.
 */
#include "StationObjects.h"

#include <string>

#include "core/manager.h"
#include "customers/DustbinChargeCore.h"

void chargeDustbin(int amount) { chargeDustbin(amount, manager::isDustbinAnim); }

void chargeDustbin(int amount, bool& dustbinFlag) {
    fc::GameObject* tip = DustbinChargeCore::chargeLabel();
    showAgain(tip);
    setLabelText(tip, std::to_string(amount));
    dustbinFlag = true;
}
