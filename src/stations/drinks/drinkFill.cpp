/*
 * Raises a fill value in a routine and turns it into the gauge's height in update.
 */
#include "drinkFill.h"

#include "levels/loadLevels_saladBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(drinkFill)

void drinkFill::describe(fc::Fields& f) { f.field("maxValue", maxValue); }

void drinkFill::awake() {
    registerRoutine("drinkValue", [this] { return drinkValue(); });
}

void drinkFill::onEnable() { startRoutine("drinkValue"); }

fc::Routine drinkFill::drinkValue() {
    while (currentValue < 100) {
        co_await fc::Wait::seconds(0.001);
        // Read again each tick, so a changed making time takes effect at once. At 9 a tick adds
        // about 0.133, or some 750 ticks to reach 100.
        const int t = fc::Prefs::getInt("teaMakingTime_saladBar", 9);
        if (currentValue < 100 && !loadLevels_saladBar::isStoreOpenInGamePlay && t > 0) currentValue += 1.2f / float(t);
    }
}

void drinkFill::update() {
    if (currentValue >= 100 || maxValue <= 0) return;
    redx = currentValue / maxValue;
    // With maxValue 100 the scale stays untouched until the value passes 20.
    if (redx > 0.2f) gameObject()->setLocalScale({0.8f, redx, 1});
}
