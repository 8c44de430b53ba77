/*
 * Connects the dustbin charge core to the breakfast bar's flag, cash and level, returning
 * references so the core can change the first two in place.
 */
#include "dusbin_charges.h"

#include "CustomerAchievements.h"
#include "core/manager.h"
#include "menus/level.h"
#include "onCashClick.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(dusbin_charges)

bool& dusbin_charges::dustbinFlag() { return manager::isDustbinAnim; }
int& dusbin_charges::levelCash() { return onCashClick::currentCashAmount; }
int dusbin_charges::selectedLevel() const { return level::selected_level; }
void dusbin_charges::onBinnedItemsWrapped() { CustomerAchievements::increment(LSN, AchievementIds::binnedItems, 1); }
