/*
 * Connects the dustbin charge core to the sea-food restaurant's cash and level, while the flag is
 * the shared one in manager.
 */
#include "dusbin_charges_forth.h"

#include "core/manager.h"
#include "menus/level_forth.h"
#include "onCashClick_forth.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(dusbin_charges_forth)

bool& dusbin_charges_forth::dustbinFlag() { return manager::isDustbinAnim; }
int& dusbin_charges_forth::levelCash() { return onCashClick_forth::currentCashAmount; }
int dusbin_charges_forth::selectedLevel() const { return level_forth::selected_level; }
