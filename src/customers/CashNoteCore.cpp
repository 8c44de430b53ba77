/*
 * Turns a tap on a note, or the end of time, into one payment. The tap handler and the delayed
 * time-out routine both go through collect(), which frees the seat and has credit() raise the
 * level cash, the stored coin total and the earnings count. The bar then climbs through a routine
 * that restarts itself for each small step and hides the note when it is done.
 */
#include "CashNoteCore.h"

#include "LevelCashBar.h"
#include "PrefInts.h"
#include "TextValue.h"
#include "core/NewSoundController.h"
#include "core/manager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Label.h"
#include "services/LeaderboardScript_New.h"

void CashNoteCore::awake() {
    registerRoutine("cashIncrease", [this] { return cashIncrease(); });
    registerRoutine("fillbar_anim", [this] { return fillbar_anim(); });
    registerRoutine("time_out_CashClick", [this] { return time_out_CashClick(); });
    // The note is made hidden inside its customer, so this runs when it is first shown on the counter: a tap
    // in that very frame must already find the bar.
    barFill = LevelCashBar::hudRef("BarFill");
    once = false;
    current_cash = LevelCashBar::hudRef("current_cash");
    showLevelCash();
    LSN = LeaderboardScript_New::onEngine();
}

int CashNoteCore::seatNumber() const {
    const std::string& n = gameObject()->name();
    return (n.size() == 1 && n[0] >= '1' && n[0] <= '4') ? n[0] - '0' : 0;
}

void CashNoteCore::showLevelCash() {
    if (auto* o = current_cash.get())
        if (auto* l = o->getComponent<fc::Label>()) l->text = std::to_string(levelCash());
}

void CashNoteCore::update() {
    // isTimeOut can stay true for many frames; once limits the delayed collection to a single
    // start.
    if (manager::isTimeOut && !once) {
        once = true;
        startRoutine("time_out_CashClick");
    }
}

void CashNoteCore::onPointerDown() {
    NewSoundController::Static->Play_coinCollect();
    collect();
}

namespace {
constexpr float kBurstSeconds = 1.0f;
}  // namespace

void CashNoteCore::collect() {
    if (fc::GameObject* fx = gameObject()->child("partical")) {
        fx->setActive(true);
        fc::setActive(fx->child("partical"), true);
        fx->setParent(nullptr, true);                // the burst stays where the note lay
        fc::GameObject::destroy(fx, kBurstSeconds);  // a particle burst ends by itself
    }
    // The time-out routine collects only a note still tagged "cash", so this makes it pass over
    // one that was tapped during its delay.
    gameObject()->setTag("empty");
    const int k = seatNumber();
    if (k == 0) return;
    credit();
    if (fc::GameObject* seat = seatMarker(k)) seat->setTag("empty");
    // Only the picture and the collider go off here. The object stays active because the routines
    // started by credit() run on it; fillbar_anim hides it at the end.
    if (auto* s = gameObject()->getComponent<fc::SpriteRenderer>()) s->setEnabled(false);
    if (auto* box = gameObject()->getComponent<fc::BoxCollider2D>()) box->setEnabled(false);
}

void CashNoteCore::credit() {
    if (credited_) return;
    credited_ = true;
    auto* tv = gameObject()->getComponent<TextValue>();
    temp2 = tv ? tv->amount() : 0;
    levelCash() += temp2;
    // The coin total is credited here, with the level cash, and not by a routine that hiding the note
    // could end before it runs.
    {
        fc::Prefs::Batch credit;  // the coins and the earnings count reach the disk together
        manager::totalCash = readIntPref("Total_Cash", manager::totalCash) + temp2;
        fc::Prefs::setInt("Total_Cash", manager::totalCash);
        int earnings = addToIntPref("totalEarnings", temp2);
        // The excess is not carried over: a count that reaches 25005 is stored as 0, not 5.
        if (wrapsEarnings() && earnings >= 25000) {
            fc::Prefs::setInt("totalEarnings", 0);
            onEarningsWrapped();
        }
        credit.commit();
    }
    showLevelCash();
    fc::Engine::get().trace("cash collected seat " + std::to_string(seatNumber()) + " amount " + std::to_string(temp2));
    startRoutine("cashIncrease");
}

fc::Routine CashNoteCore::cashIncrease() {
    fillBarFunction();
    co_await fc::Wait::seconds(0);
    showLevelCash();
    co_await fc::Wait::seconds(0.1);
}

void CashNoteCore::fillBarFunction() {
    if (!hasBar()) return;
    barFill_value = LevelCashBar::share(levelCash());
    startRoutine("fillbar_anim");
}

fc::Routine CashNoteCore::fillbar_anim() {
    initial_BarValue = LevelCashBar::fill(barFill.get());
    co_await fc::Wait::seconds(0.01);
    fc::GameObject* bar = barFill.get();
    // The fill is read back from the bar on each pass and raised by 0.01. From 0.30 towards 0.325
    // the passes set 0.31, 0.32 and 0.33, then the test fails and the line after the block puts
    // the bar at exactly 0.325.
    if (bar && initial_BarValue < 1 && initial_BarValue < barFill_value) {
        const float f = initial_BarValue + 0.01f;
        LevelCashBar::setFill(bar, f);
        const float shown = LevelCashBar::fill(bar);
        // The two strips follow the bar only up to their own limits and then stand still: at 0.6
        // the green one still moves and the yellow one no longer does.
        if (shown <= 0.5f) LevelCashBar::setFill(bar->child("yellow_bar"), shown);
        if (shown <= 0.7f) LevelCashBar::setFill(bar->child("green_bar"), shown);
        startRoutine("fillbar_anim");
        co_return;
    }
    LevelCashBar::setFill(bar, barFill_value);
    star_active();
    gameObject()->setActive(false);
}

void CashNoteCore::star_active() { LevelCashBar::showReachedMarks(barFill.get(), selectedLevel(), barFill_value); }

fc::Routine CashNoteCore::time_out_CashClick() {
    co_await fc::Wait::seconds(timeOutCollectDelay());
    NewSoundController::Static->Play_coinCollect();
    if (gameObject()->tag() == "cash") collect();
}
