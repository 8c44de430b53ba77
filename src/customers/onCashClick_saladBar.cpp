/*
 * Fits the shared cash note to one shop by supplying its level cash counter, its generator's seats
 * and its menu's selected level; everything else is inherited.
 */
#include "onCashClick_saladBar.h"

#include "customer_generator_saladBar.h"
#include "menus/level_saladBar.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(onCashClick_saladBar)

int onCashClick_saladBar::currentCashAmount = 0;
FC_REGISTER_STATIC(onCashClick_saladBar, currentCashAmount)

fc::GameObject* onCashClick_saladBar::seatMarker(int k) const { return customer_generator_saladBar::seat(k); }

int onCashClick_saladBar::selectedLevel() const { return level_saladBar::selected_level; }
