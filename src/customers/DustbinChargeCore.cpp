/*
 * Turns a raised dustbin flag into a delayed charge. update consumes the flag, reads the amount
 * from the label and starts charge_anim, which waits, checks the level cash and takes the amount
 * from both the level cash and the stored total. The flag, the cash and the level belong to the
 * restaurant class and are reached through its virtual methods. The counters advance when the flag
 * is seen, whether or not the charge is later taken.
 */
#include "DustbinChargeCore.h"

#include "LevelCashBar.h"
#include "PrefInts.h"
#include "TextValue.h"
#include "core/NewSoundController.h"
#include "core/manager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Label.h"
#include "services/LeaderboardScript_New.h"

fc::GameObject* DustbinChargeCore::chargeLabel() {
    fc::GameObject* tips = fc::GameObject::find("tips");
    return tips ? tips->child("tip5/tip") : nullptr;
}

void DustbinChargeCore::awake() {
    // Started by name, the routine uses whatever charger_amount holds at that moment; update
    // passes its amount directly.
    registerRoutine("charge_anim", [this] { return charge_anim(charger_amount); });
}

void DustbinChargeCore::onEnable() {
    findHud();
    fc::GameObject* label = chargeLabel();
    charge = label ? label->ref() : fc::Ref<fc::GameObject>{};
    fc::setActive(charge, false);
    LSN = LeaderboardScript_New::onEngine();
}

void DustbinChargeCore::findHud() {
    // The HUD may be hidden behind the intro when the scene is made; look again when it is needed.
    if (!barFill) barFill = LevelCashBar::hudRef("BarFill");
    if (!current_cash) current_cash = LevelCashBar::hudRef("current_cash");
}

void DustbinChargeCore::showLevelCash() {
    if (auto* o = current_cash.get())
        if (auto* l = o->getComponent<fc::Label>()) l->text = std::to_string(levelCash());
}

void DustbinChargeCore::update() {
    bool& flag = dustbinFlag();
    if (!flag) return;
    // Cleared before the work, so one raise gives one charge; several raises between two updates
    // count as one.
    flag = false;
    NewSoundController::Static->Play_dustbinThrow();
    // At a stored 49 the call returns 50, so the count restarts at 0 and the hook runs. Without
    // counters the left side stops the test before anything is written.
    if (keepsCounters() && addToIntPref("burnDishesCount", 1) >= 50) {
        fc::Prefs::setInt("burnDishesCount", 0);
        onBinnedItemsWrapped();
    }
    fc::GameObject* label = charge.get() ? charge.get() : chargeLabel();
    auto* text = label ? label->getComponent<fc::Label>() : nullptr;
    charger_amount = text ? TextValue::parseAmount(text->text) : 0;
    if (keepsCounters()) addToIntPref("dustbin_charges", charger_amount);
    // Each charge keeps the amount read when its own flag was seen.
    startRoutine("charge_anim", charge_anim(charger_amount));
}

fc::Routine DustbinChargeCore::charge_anim(int amount) {
    co_await fc::Wait::seconds(0);
    findHud();
    // With level cash 30 and two overlapping charges of 20, both pass here. The first leaves 10,
    // and the second then fails the later check and takes nothing.
    if (levelCash() >= amount) {
        fc::setActive(charge, true);
        co_await fc::Wait::seconds(0.6);
        fc::setActive(charge, false);
        // Another charge may have been taken during the wait: the level cash must still cover this one.
        if (levelCash() >= amount) {
            // The stored total is read afresh; the value in memory serves only as the default for
            // a missing key.
            manager::totalCash = readIntPref("Total_Cash", manager::totalCash) - amount;
            fc::Prefs::setInt("Total_Cash", manager::totalCash);
            for (int i = 0; i < amount; ++i) {
                levelCash() -= 1;
                showLevelCash();
            }
            fc::Engine::get().trace("dustbin charged " + std::to_string(amount));
        }
    }
    // Runs for a refused charge too, so the bar is brought in line with the level cash either way.
    fillBarFunction();
}

void DustbinChargeCore::fillBarFunction() {
    if (!hasBar()) return;
    barFill_value = LevelCashBar::share(levelCash());
    LevelCashBar::redraw(barFill.get(), selectedLevel(), barFill_value);
}
