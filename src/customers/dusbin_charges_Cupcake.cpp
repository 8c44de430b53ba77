/*
 * Connects the dustbin charge core to the cupcake shop's cash, level and own static flag, and
 * keeps the core's cash label pointing at the one onCashClickCupcake currently names.
 */
#include "dusbin_charges_Cupcake.h"

#include "menus/level_cupcake.h"
#include "onCashClickCupcake.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(dusbin_charges_Cupcake)

bool dusbin_charges_Cupcake::isDustbinAnim = false;
FC_REGISTER_STATIC(dusbin_charges_Cupcake, isDustbinAnim)

int& dusbin_charges_Cupcake::levelCash() { return onCashClickCupcake::currentCashAmount; }
int dusbin_charges_Cupcake::selectedLevel() const { return level_cupcake::selected_level; }

void dusbin_charges_Cupcake::findLevelCashLabel() {
    fc::GameObject* label = onCashClickCupcake::levelCashLabel();
    current_cash = label ? label->ref() : fc::Ref<fc::GameObject>{};
}

void dusbin_charges_Cupcake::onEnable() {
    // The label is found before the core's onEnable, so the core starts with a current one.
    findLevelCashLabel();
    DustbinChargeCore::onEnable();
}

void dusbin_charges_Cupcake::update() {
    // While the flag is up the label is looked up again ahead of the core's update, in case it has
    // changed since onEnable.
    if (isDustbinAnim) findLevelCashLabel();
    DustbinChargeCore::update();
}
