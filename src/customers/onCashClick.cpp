/*
 * Fits the shared cash note to one shop: seats come from customer_generator, the level number from
 * level, and each earnings wrap adds 1 to the earnings achievement.
 */
#include "onCashClick.h"

#include "CustomerAchievements.h"
#include "customer_generator.h"
#include "menus/level.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(onCashClick)

int onCashClick::currentCashAmount = 0;
FC_REGISTER_STATIC(onCashClick, currentCashAmount)

fc::GameObject* onCashClick::seatMarker(int k) const { return customer_generator::seat(k); }

int onCashClick::selectedLevel() const { return level::selected_level; }

void onCashClick::onEarningsWrapped() { CustomerAchievements::increment(LSN, AchievementIds::earnings, 1); }
