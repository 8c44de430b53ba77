/*
 * Connects the dustbin charge core to the salad bar's cash and level; the flag is manager's,
 * shared with the breakfast bar and sea-food restaurant.
 */
#include "dusbin_charges_saladBar.h"

#include "core/manager.h"
#include "menus/level_saladBar.h"
#include "onCashClick_saladBar.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(dusbin_charges_saladBar)

bool& dusbin_charges_saladBar::dustbinFlag() { return manager::isDustbinAnim; }
int& dusbin_charges_saladBar::levelCash() { return onCashClick_saladBar::currentCashAmount; }
int dusbin_charges_saladBar::selectedLevel() const { return level_saladBar::selected_level; }
