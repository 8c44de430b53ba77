/*
 * Runs one cupcake level from scene start through the decision to the result window and the next
 * scene. awake resets the shared flags, copies the clock that dataEntry_cupcake has put into
 * manager, and opens the panel and target card that fit targetType. While isStoreOpenInGamePlay is
 * set, play is frozen; the card sets it and its OK button releases it. levelCompleteConditons
 * decides the level once, guarded by isLevelComplete, and both outcomes pass through endPlay.
 * Stars are judged and stored later, in levelComplete_routine, because cash can still come in
 * after the decision.
 */
#include "loadLevelsCupcake.h"

#include "LevelLoop.h"
#include "LevelProgress.h"
#include "core/CoinPurchase.h"
#include "core/NewSoundController.h"
#include "core/ObjectHelpers.h"
#include "core/PrefCodec.h"
#include "core/manager.h"
#include "customers/PrefInts.h"
#include "customers/customersCupcake.h"
#include "customers/onCashClickCupcake.h"
#include "dataEntry_cupcake.h"
#include "menus/level_cupcake.h"
#include "menus/levelstardata.h"
#include "menus/levelstardata_cupcake.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Label.h"
#include "services/AdEngine.h"
#include "services/Billing_New.h"
#include "services/LeaderboardScript_New.h"
#include "shops/showLevelPrompt_cupcake.h"
#include "stations/CupcakeTutorial.h"

FC_REGISTER_COMPONENT(loadLevelsCupcake)

bool loadLevelsCupcake::isLevelComplete = false;
bool loadLevelsCupcake::isStoreOpenInGamePlay = false;

FC_REGISTER_STATIC(loadLevelsCupcake, isLevelComplete)
FC_REGISTER_STATIC(loadLevelsCupcake, isStoreOpenInGamePlay)

namespace {

constexpr const char* kPlayScene = "newGamePlay";
constexpr const char* kLevelScreen = "home_cupcake";
constexpr const char* kShopScene = "storeCupcake";
constexpr int kLastLevel = levelstardata_cupcake::kLevelCount;

using fc::GameObject;
using fc::Ref;

// An empty reference gives null, which callers here pass straight on to setActive and
// setLabelText.
GameObject* childOf(const Ref<GameObject>& o, const char* path) { return o ? o->child(path) : nullptr; }

void setAnimator(GameObject* o, bool on) {
    if (auto* a = o ? o->getComponent<fc::Animator>() : nullptr) a->setEnabled(on);
}

// Each row asks for a stored count of at least atLeast: level 7 needs baseBuyCount at 2, level 23
// needs it at 3. Levels without a row need nothing.
constexpr struct {
    int levelNo;
    const char* key;
    int atLeast;
} kRequirements[] = {
    {3, "creamBuyCount", 1},     {5, "icingBuyCount", 1},     {7, "baseBuyCount", 2},      {9, "fruitBuyCount", 1},
    {11, "toppingsBuyCount", 1}, {13, "baseFillBuyCount", 2}, {15, "icingBuyCount", 2},    {17, "fruitBuyCount", 2},
    {19, "PuddingBuyCount", 1},  {21, "toppingsBuyCount", 1}, {23, "baseBuyCount", 3},     {25, "creamBuyCount", 2},
    {27, "PuddingBuyCount", 2},  {29, "baseFillBuyCount", 3}, {31, "icingBuyCount", 3},    {33, "fruitBuyCount", 3},
    {35, "PuddingBuyCount", 3},  {37, "creamBuyCount", 3},    {39, "toppingsBuyCount", 3},
};

}  // namespace

// These are the same types for which levelCompleteConditons looks at the time-out. A type added to
// one place has to be added to the other, or its clock would never start or never count.
bool loadLevelsCupcake::timedKind(int kind) { return kind == 1 || kind == 4 || kind == 5 || kind == 6; }

int loadLevelsCupcake::starsFor(int kind, int target, int cash) {
    // Type 6 has no cash target to measure by, so a win is worth full stars.
    if (kind == 6) return 3;
    // With a target of 200, cash below 300 earns one star, 300 to 339 two, and 340 or more three.
    if (float(target) * 1.5f > float(cash)) return 1;
    return float(target) * 1.7f <= float(cash) ? 3 : 2;
}

loadLevelsCupcake::Requirement loadLevelsCupcake::requirementOf(int levelNo) {
    for (const auto& r : kRequirements)
        if (r.levelNo == levelNo) return {r.key, r.atLeast};
    // chkLevel takes a null key to mean that nothing is needed.
    return {};
}

void loadLevelsCupcake::describe(fc::Fields& f) {
    f.field("blk_bg", blk_bg);
    f.field("InGamePanel1", InGamePanel1);
    f.field("InGamePanel2", InGamePanel2);
    f.field("InGamePanel3", InGamePanel3);
    f.field("InGamePanel4", InGamePanel4);
    f.field("InGamePanel5", InGamePanel5);
    f.field("InGamePanel6", InGamePanel6);
    f.field("targetBoard", targetBoard);
    f.field("PuddingBtn", PuddingBtn);
    f.field("PuddingBuy_inGame", PuddingBuy_inGame);
    LevelLoop::describePromptButtons(f, this);
    // Registered with the button object as argument, because targetOkBtn finds its card through
    // the button's parent.
    f.methodObject("targetOkBtn", [this](GameObject* b) { targetOkBtn(b); });
    f.method("hide_welcomeTut", [this] { hide_welcomeTut(); });
    f.method("openPudding_prompt", [this] { openPudding_prompt(); });
    f.method("cloasePudding_prompt", [this] { cloasePudding_prompt(); });
    f.method("buy_sweetBalls", [this] { buy_sweetBalls(); });
    f.method("buy_cookie", [this] { buy_cookie(); });
    f.method("buy_colorCandy", [this] { buy_colorCandy(); });
}

void loadLevelsCupcake::awake() {
    // These routines take no arguments and can be started by name alone. target_false and
    // target_setfalse need a card, so they are missing here and are handed to startRoutine ready
    // made.
    registerRoutine("timer", [this] { return timer(); });
    registerRoutine("levelComplete_routine", [this] { return levelComplete_routine(); });
    registerRoutine("pauseCoroutine", [this] { return pauseCoroutine(); });
    registerRoutine("resumeCoroutine", [this] { return resumeCoroutine(); });
    registerRoutine("reloadCoroutine", [this] { return reloadCoroutine(); });
    registerRoutine("homeCoroutine", [this] { return homeCoroutine(); });

    panel_tut_ = GameObject::findRef("panel_tut");
    setPuddings_value();
    // If there is no such panel levelPrompt_ stays empty, and chkLevel then has no prompt to open
    // for a missing item.
    if (GameObject* panel = GameObject::find("level_buy_panel"))
        levelPrompt_ = panel->getComponentRef<showLevelPrompt_cupcake>();
    leaderboard_ = LeaderboardScript_New::onEngine();
    readIntPref("HighScore");

    // Statics outlive the scene. An isLevelComplete left over from the last level would make
    // levelCompleteConditons return at once, and this level would never be decided.
    isStoreOpenInGamePlay = false;
    isLevelComplete = false;
    pauseButton_ = GameObject::findRef("pause_btn");
    fc::setActive(pauseButton_, true);
    tym_mint = tym_sec = 0;
    manager::isTimeOut = false;
    fc::setActive(blk_bg, false);

    windowCompleted_ = GameObject::findRef("Window-Completed");
    windowFailed_ = GameObject::findRef("Window-Failed");
    windowPaused_ = GameObject::findRef("Window-Paused");
    mint_ = GameObject::findRef("mint");
    sec_ = GameObject::findRef("sec");
    // levelComplete_routine reveals the stars one after another, so each has to start hidden.
    for (const char* star : {"prompt/star1", "prompt/star2", "prompt/star3"})
        fc::setActive(childOf(windowCompleted_, star), false);
    fc::setActive(windowCompleted_, false);
    fc::setActive(windowFailed_, false);
    fc::setActive(windowPaused_, false);

    onCashClickCupcake::currentCashAmount = 0;
    // The clock counts on this copy; manager keeps the full time, which the target card prints.
    tym_mint = manager::levelTimeMint;
    tym_sec = manager::levelTimeSec;
    manager::totalCash = readIntPref("Total_Cash", manager::totalCash);
    levelNoLabel_ = GameObject::findRef("level_no");
    setLabelText(levelNoLabel_.get(), std::to_string(level_cupcake::selected_level));

    // Comes after the clock, button and window setup because it prints tym_mint and tym_sec and
    // starts routines that use pauseButton_ and blk_bg.
    writePanelAndCard();
    fc::setActive(PuddingBuy_inGame, false);
    Billing_New::bannerhideAds();
}

GameObject* loadLevelsCupcake::kindPanel() const {
    const Ref<GameObject>* panels[6] = {&InGamePanel1, &InGamePanel2, &InGamePanel3,
                                        &InGamePanel4, &InGamePanel5, &InGamePanel6};
    // A type outside 1 to 6 has no panel. writePanelAndCard then hides all six and starts neither
    // the clock nor the card.
    const int t = dataEntry_cupcake::targetType;
    return t >= 1 && t <= 6 ? panels[t - 1]->get() : nullptr;
}

void loadLevelsCupcake::writePanelAndCard() {
    const int t = dataEntry_cupcake::targetType;
    for (int k = 1; k <= 6; ++k)
        if (k != t) {
            const Ref<GameObject>* panels[6] = {&InGamePanel1, &InGamePanel2, &InGamePanel3,
                                                &InGamePanel4, &InGamePanel5, &InGamePanel6};
            fc::setActive(*panels[k - 1], false);
        }
    GameObject* panel = kindPanel();
    if (!panel) return;
    panel->setActive(true);
    // Which figures a type shows: cash for all but 6, customers for 2 to 4, losses for 3, 5 and 6.
    // Type 5, for example, gets cash, losses and the clock, but no customer total.
    const bool hasTarget = t != 6, hasCustomers = t >= 2 && t <= 4, hasLoss = t == 3 || t == 5 || t == 6;
    const std::string target = std::to_string(manager::levelTarget);
    const std::string customers = std::to_string(manager::totalCustomers);
    const std::string loss = std::to_string(dataEntry_cupcake::custtomerCanLost);
    if (hasTarget) setLabelText(panel->child("cash_img_current/target_value"), "/" + target);
    if (hasCustomers) setLabelText(panel->child("customers_total/totalCustomer"), "/" + customers);
    if (hasLoss) setLabelText(panel->child("customers_left/totalLoss"), "/" + loss);
    setLabelText(onCashClickCupcake::levelCashLabel(), "0");
    if (timedKind(t)) {
        // awake looked the clock labels up by bare name. The panel in use has its own pair, which
        // takes over here; if it lacks one, the label found earlier stays.
        mint_ = panel->child("time_img/mint") ? panel->child("time_img/mint")->ref() : mint_;
        sec_ = panel->child("time_img/sec") ? panel->child("time_img/sec")->ref() : sec_;
        setLabelText(mint_.get(), std::to_string(tym_mint));
        setLabelText(sec_.get(), std::to_string(tym_sec));
        startRoutine("timer");
    }

    // With no card for this type the method ends here, so play is not frozen and needs no OK
    // button.
    GameObject* card = targetBoard ? targetBoard->child("Target_" + std::to_string(t)) : nullptr;
    if (!card) return;
    if (hasTarget) setLabelText(card->child("cash_prompt/target_value"), target);
    if (hasCustomers) setLabelText(card->child("cust_prompt/cust_value"), customers);
    if (hasLoss) setLabelText(card->child("cust_loss/cust_loss_value"), loss);
    if (timedKind(t))
        setLabelText(card->child("time_prompt/time_value"),
                     std::to_string(manager::levelTimeMint) + ":" + std::to_string(manager::levelTimeSec));
    startRoutine("target_false", target_false(card->ref()));
}

// ---- clock --------------------------------------------------------------------------------------

fc::Routine loadLevelsCupcake::timer() {
    co_await fc::Wait::seconds(1);
    // Each run covers one second. Again books the next second by starting the routine anew, while
    // Stopped books nothing and lets the clock end.
    switch (LevelLoop::clockTick(tym_mint, tym_sec, isStoreOpenInGamePlay, mint_.get(), sec_.get())) {
        case LevelLoop::Tick::Again:
            startRoutine("timer");
            break;
        case LevelLoop::Tick::TimeOut:
            // The clock decides the level itself, in the same step.
            manager::isTimeOut = true;
            // isTimeOut has to be set before this call, since types 1, 4, 5 and 6 read it there;
            // endPlay clears it again once the level is decided.
            levelCompleteConditons();
            stopRoutine("timer");
            break;
        case LevelLoop::Tick::Stopped:
            break;
    }
}

// ---- target card and welcome ----------------------------------------------------------------------

fc::Routine loadLevelsCupcake::target_false(Ref<GameObject> card) {
    fc::setActive(pauseButton_, false);
    fc::setActive(PuddingBtn, false);
    // Holds play while the card is up; target_setfalse releases it after OK.
    isStoreOpenInGamePlay = true;
    fc::setActive(blk_bg, true);
    co_await fc::Wait::seconds(0.3);
    fc::setActive(card, true);
    setAnimator(card.get(), true);
    co_await fc::Wait::seconds(1.5);
    // The OK button appears 1.8 seconds after the start, 0.3 for the backdrop and 1.5 for the
    // card, so the card cannot be dismissed before it has been shown.
    fc::setActive(childOf(card, "ok_btn"), true);
    co_await fc::Wait::seconds(0.8);
    setAnimator(card.get(), false);
}

void loadLevelsCupcake::targetOkBtn(GameObject* button) {
    // The button is a child of its card, so one handler serves all the cards. A button without a
    // parent does nothing.
    GameObject* card = button ? button->parent() : nullptr;
    if (card) startRoutine("target_setfalse", target_setfalse(card->ref()));
}

fc::Routine loadLevelsCupcake::target_setfalse(Ref<GameObject> card) {
    setAnimator(card.get(), true);
    // The animator gets 0.7 seconds to run before the card is hidden.
    co_await fc::Wait::seconds(0.7);
    setAnimator(card.get(), false);
    fc::setActive(card, false);
    fc::setActive(blk_bg, false);
    isStoreOpenInGamePlay = false;
    fc::setActive(pauseButton_, true);
    fc::setActive(PuddingBtn, true);
    // In the tutorial the release just above is taken back within the same step, and play stays
    // frozen until hide_welcomeTut.
    if (CupcakeTutorial::running()) {
        isStoreOpenInGamePlay = true;
        fc::setActive(pauseButton_, false);
        fc::setActive(blk_bg, true);
        fc::setActive(childOf(panel_tut_, "tut_welcome"), true);
    }
}

void loadLevelsCupcake::hide_welcomeTut() {
    fc::setActive(blk_bg, false);
    fc::setActive(childOf(panel_tut_, "tut_welcome"), false);
    isStoreOpenInGamePlay = false;
    // With these colliders off, the two base sources take no taps when play begins after the
    // welcome.
    for (const char* source : {"0/baseGreen", "1/baseFillGreen"}) setColliderOn(GameObject::findAny(source), false);
}

// ---- per frame and the decision -------------------------------------------------------------------

void loadLevelsCupcake::update() {
    // target_setfalse shows the dessert button without asking for the count; this hides it again
    // while nothing has been bought. It only hides, so a later purchase does not bring the button
    // back from here.
    if (puddingBuyCount_.get() <= 0 && PuddingBtn && PuddingBtn->activeSelf()) PuddingBtn->setActive(false);
    // Notes that collect themselves after the decision still raise the level cash, so the score is
    // rewritten while the window is open.
    if (windowCompleted_ && windowCompleted_->activeInHierarchy())
        setLabelText(childOf(windowCompleted_, "prompt/YourscoreValue"),
                     std::to_string(onCashClickCupcake::currentCashAmount));
}

void loadLevelsCupcake::levelCompleteConditons() {
    // Later calls, such as a time-out just after the last customer, must not pay out or fail the
    // level a second time.
    if (isLevelComplete) return;
    // Notes still lying collect themselves; the decision is taken on the level cash of this moment.
    for (GameObject* note : GameObject::findAllWithTag("cash"))
        if (auto* c = note->getComponent<onCashClickCupcake>()) c->count_me = true;

    const int lost = customersCupcake::customerLost;
    const int limit = dataEntry_cupcake::custtomerCanLost;
    // Customers still to come: with 12 in the level and 9 generated, 3 are left. Zero or less
    // means that all have been generated.
    const int left = manager::totalCustomers - dataEntry_cupcake::customersGenerated;
    const bool cashMet = onCashClickCupcake::currentCashAmount >= manager::levelTarget;
    const bool timeOut = manager::isTimeOut;
    // Wait leaves the level running, and a later call decides it. A type outside 1 to 6 stays at
    // Wait.
    enum { Wait, Won, Failed } outcome = Wait;
    switch (dataEntry_cupcake::targetType) {
        case 1:
            if (timeOut) outcome = cashMet ? Won : Failed;
            break;
        case 2:
            if (left <= 0) outcome = cashMet ? Won : Failed;
            break;
        case 3:
            // Losses are looked at first: reaching the limit fails the level even when the cash
            // target is met.
            if (lost >= limit)
                outcome = Failed;
            else if (left <= 0)
                outcome = cashMet ? Won : Failed;
            break;
        case 4:
            // Whichever ends first, the clock or the customers, closes the level, and the cash
            // then decides.
            if (timeOut || left <= 0) outcome = cashMet ? Won : Failed;
            break;
        case 5:
            // With a limit of 4, one to three losses let play go on, but any loss still turns the
            // time-out into a failure.
            if (lost >= limit)
                outcome = Failed;
            else if (timeOut)
                outcome = lost > 0 || !cashMet ? Failed : Won;
            break;
        case 6:
            // This type has no waiting case: a call before the time-out fails the level even with
            // no customer lost. It may therefore be called only on a loss or when the time is up.
            outcome = !timeOut || lost > 0 ? Failed : Won;
            break;
        default:
            break;
    }
    if (outcome == Won) call_levelComplete();
    if (outcome == Failed) call_levelFail();
}

// Everything that stops with the decision, won or failed.
void loadLevelsCupcake::endPlay() {
    fc::setActive(panel_tut_, false);
    fc::setActive(windowPaused_, false);
    // A pause begun just before the decision would otherwise set the time scale to 0 up to 0.4
    // seconds later, behind the result window.
    stopRoutine("pauseCoroutine");
    fc::Audio::setListenerVolume(1);
    // The pause and the dessert shop both set the time scale to 0, and the result has to play at
    // normal speed.
    fc::Time::setTimeScale(1);
    stopRoutine("timer");
    // Closes levelCompleteConditons to further calls and keeps resumeCoroutine from showing the
    // pause button again.
    isLevelComplete = true;
    manager::isTimeOut = false;
    fc::setActive(pauseButton_, false);
    fc::setActive(PuddingBtn, false);
    fc::setActive(PuddingBuy_inGame, false);
    fc::setActive(blk_bg, true);
}

void loadLevelsCupcake::call_levelComplete() {
    const int levelNo = level_cupcake::selected_level;
    const int cash = onCashClickCupcake::currentCashAmount;
    int highScore = 0;
    {
        fc::Prefs::Batch result;  // the win count, the next level's unlock and the high score together
        // Counts wins in a row; call_levelFail sets it back to 0.
        fc::Prefs::setInt("continusNoLevelWin", readIntPref("continusNoLevelWin") + 1);
        endPlay();
        NewSoundController::Static->Play_levelComplete();
        // The last level has no next one to unlock.
        if (levelNo <= kLastLevel - 1)
            levelstardata_cupcake::Level_no_arrayCupcake =
                LevelProgress::unlockNext(levelstardata_cupcake::kUnlockKey, kLastLevel, levelNo);
        // A running sum over all wins, not the best single result: 500 stored and 120 cash give
        // 620.
        highScore = readIntPref("HighScore") + cash;
        fc::Prefs::setInt("HighScore", highScore);
        // The stored values are committed before the sum goes to the leaderboard.
        result.commit();
    }
    if (auto* lsn = leaderboard_.get()) lsn->submitScore(highScore);
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " won: cash " + std::to_string(cash) + ", target " +
                            std::to_string(manager::levelTarget));
    startRoutine("levelComplete_routine");
}

void loadLevelsCupcake::call_levelFail() {
    const int levelNo = level_cupcake::selected_level;
    fc::Prefs::setInt("continusNoLevelWin", 0);
    endPlay();
    NewSoundController::Static->Play_levelfail();
    fc::setActive(windowFailed_, true);
    setLabelText(childOf(windowFailed_, "prompt/level_no"), "Level " + std::to_string(levelNo));
    // Type 6 has no cash target, so its own text stands in for the target label and value.
    const bool noLoss = dataEntry_cupcake::targetType == 6;
    fc::setActive(childOf(windowFailed_, "prompt/TargetValue"), !noLoss);
    fc::setActive(childOf(windowFailed_, "prompt/Target"), !noLoss);
    fc::setActive(childOf(windowFailed_, "prompt/target6_fail"), noLoss);
    if (!noLoss) setLabelText(childOf(windowFailed_, "prompt/TargetValue"), std::to_string(manager::levelTarget));
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " failed: cash " +
                            std::to_string(onCashClickCupcake::currentCashAmount) + ", target " +
                            std::to_string(manager::levelTarget));
}

fc::Routine loadLevelsCupcake::levelComplete_routine() {
    const int levelNo = level_cupcake::selected_level;
    if (levelNo == 1) PrefCodec::storeBool("complete_1Level", true);
    if (customersCupcake::customerLost == 0) fc::Prefs::setInt("level_witoutLosingACustomer", 1);
    fc::setActive(windowPaused_, false);
    fc::Time::setTimeScale(1);
    fc::setActive(windowCompleted_, true);
    // The buttons stay dead until the stars are stored, so the player cannot leave the scene
    // before that.
    LevelLoop::setResultButtonsLive(windowCompleted_.get(), false);
    setLabelText(childOf(windowCompleted_, "prompt/level_no"), std::to_string(levelNo));
    setLabelText(childOf(windowCompleted_, "prompt/YourscoreValue"),
                 std::to_string(onCashClickCupcake::currentCashAmount));
    if (levelNo == kLastLevel) {
        // There is no next level: replay takes the next button's place.
        GameObject* replay = childOf(windowCompleted_, "prompt/replay");
        GameObject* next = childOf(windowCompleted_, "prompt/next");
        if (replay && next) replay->setPosition(next->position());
        fc::setActive(next, false);
    }
    co_await fc::Wait::seconds(0.5);

    // Judged now, so that the notes that collected themselves after the decision count.
    const int stars =
        starsFor(dataEntry_cupcake::targetType, manager::levelTarget, onCashClickCupcake::currentCashAmount);
    // A win is worth at least one star. currentLevelStar follows the stars as they appear, and its
    // last value is the one stored.
    NewSoundController::Static->Play_star1();
    fc::setActive(childOf(windowCompleted_, "prompt/star1"), true);
    currentLevelStar = 1;
    if (stars >= 2) {
        co_await fc::Wait::seconds(0.3);
        NewSoundController::Static->Play_star2();
        fc::setActive(childOf(windowCompleted_, "prompt/star2"), true);
        currentLevelStar = 2;
    }
    // Three stars pass through both blocks, so the third appears 0.5 + 0.3 + 0.3 = 1.1 seconds
    // after the window.
    if (stars >= 3) {
        co_await fc::Wait::seconds(0.3);
        NewSoundController::Static->Play_star3();
        fc::setActive(childOf(windowCompleted_, "prompt/star3"), true);
        currentLevelStar = 3;
    }
    co_await fc::Wait::frame();
    // Takes the stored total again, with the present value as the fallback.
    manager::totalCash = readIntPref("Total_Cash", manager::totalCash);
    co_await fc::Wait::seconds(0.1);

    // The stored stars are the ones to beat, not the copy this scene started with.
    levelstardata_cupcake::Level_star_arrayCupcake =
        LevelProgress::keepBestStars(levelstardata_cupcake::kStarKey, kLastLevel, levelNo, currentLevelStar);
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " stars " + std::to_string(currentLevelStar));
    // From here on the player may leave; the best stars have been kept.
    LevelLoop::setResultButtonsLive(windowCompleted_.get(), true);
    AdEngine::_instance->fullAd();
}

// ---- dessert shop -----------------------------------------------------------------------------------

void loadLevelsCupcake::setPuddings_value() {
    // Pairs each shop item with the preference that holds its stock; buyDessert uses the same
    // pairs to refresh the labels.
    const char* items[3][2] = {
        {"ItemR1", "sweetBallCount_cupcake"}, {"ItemR2", "cookieCount_cupcake"}, {"ItemR3", "colorcandyCount_cupcake"}};
    for (auto& [item, key] : items)
        if (GameObject* o = GameObject::find(item))
            setLabelText(o->child("quantity"), std::to_string(readIntPref(key)));
}

void loadLevelsCupcake::openPudding_prompt() {
    fc::setActive(PuddingBuy_inGame, true);
    // Lock and buy button are opposites. A count of 2 opens ItemR2 and leaves ItemR3 locked; 3
    // opens both. ItemR1 has no lock here.
    const int bought = readIntPref("PuddingBuyCount");
    fc::setActive(childOf(PuddingBuy_inGame, "bg/Panel/ItemR2/Lock"), bought < 2);
    fc::setActive(childOf(PuddingBuy_inGame, "bg/Panel/ItemR2/buy_btn"), bought >= 2);
    fc::setActive(childOf(PuddingBuy_inGame, "bg/Panel/ItemR3/Lock"), bought < 3);
    fc::setActive(childOf(PuddingBuy_inGame, "bg/Panel/ItemR3/buy_btn"), bought >= 3);
    // Stands still while the shop is open; cloasePudding_prompt lets time run again.
    fc::Time::setTimeScale(0);
}

void loadLevelsCupcake::cloasePudding_prompt() {
    fc::setActive(PuddingBuy_inGame, false);
    // If the pause window is up behind the shop, time stays stopped and resuming play starts it.
    if (!(windowPaused_ && windowPaused_->activeInHierarchy())) fc::Time::setTimeScale(1);
}

bool loadLevelsCupcake::buyDessert(int price, const char* stockKey, int raiseTo, const char* item) {
    int stock = 0;
    int left = 0;
    // The callback fills left and stock, so both are used only once the purchase is reported as
    // made.
    const bool bought = buyWithCoins(price, [&](int coinsLeft) {
        left = coinsLeft;
        // A purchase adds ten pieces: a stock of 4 becomes 14.
        stock = readIntPref(stockKey) + 10;
        fc::Prefs::setInt(stockKey, stock);
        // The count only ever rises. Buying the first dessert with 3 stored keeps 3, so the items
        // already open stay open.
        if (readIntPref("PuddingBuyCount") < raiseTo) fc::Prefs::setInt("PuddingBuyCount", raiseTo);
    });
    // A refused purchase leaves the coin mirror and the quantity label as they were.
    if (!bought) return false;
    // The coin mirror follows the store, so a later credit cannot hand the price back.
    manager::totalCash = left;
    if (GameObject* o = GameObject::find(item)) setLabelText(o->child("quantity"), std::to_string(stock));
    return true;
}

// Arguments are the price, the stock key, the least PuddingBuyCount after the purchase, and the
// item whose label is refreshed.
void loadLevelsCupcake::buy_sweetBalls() { buyDessert(110, "sweetBallCount_cupcake", 1, "ItemR1"); }
void loadLevelsCupcake::buy_cookie() { buyDessert(140, "cookieCount_cupcake", 2, "ItemR2"); }
void loadLevelsCupcake::buy_colorCandy() { buyDessert(160, "colorcandyCount_cupcake", 3, "ItemR3"); }

// ---- buttons ----------------------------------------------------------------------------------------

void loadLevelsCupcake::leavePause() {
    // Stopped before play resumes; a pauseCoroutine still in its wait would otherwise stop time
    // again afterwards.
    stopRoutine("pauseCoroutine");
    LevelLoop::resumePlay();
}

void loadLevelsCupcake::pause_btn() {
    NewSoundController::Static->Play_popUpin();
    fc::setActive(childOf(windowPaused_, "black"), true);
    startRoutine("pauseCoroutine");
}

fc::Routine loadLevelsCupcake::pauseCoroutine() {
    co_await fc::Wait::seconds(0);
    LevelLoop::showPausePrompt(windowPaused_.get(), pauseButton_.get(), blk_bg.get(), level_cupcake::selected_level,
                               manager::levelTarget);
    // The prompt has 0.4 seconds to come in before time stops.
    co_await fc::Wait::seconds(0.4);
    fc::Time::setTimeScale(0);
}

void loadLevelsCupcake::resume_btn() {
    fc::setActive(childOf(windowPaused_, "black"), false);
    leavePause();
    Billing_New::bannerhideAds();
    NewSoundController::Static->Play_popUpclose();
    startRoutine("resumeCoroutine");
    fc::setActive(blk_bg, false);
}

fc::Routine loadLevelsCupcake::resumeCoroutine() {
    co_await fc::Wait::seconds(0.1);
    // Time already runs during the wait above, so the level may have been decided meanwhile; the
    // pause button then stays hidden.
    if (!isLevelComplete) fc::setActive(pauseButton_, true);
    fc::setActive(windowPaused_, false);
    fc::Time::setTimeScale(1);
}

int loadLevelsCupcake::levelNoOnResult() const {
    return LevelLoop::levelOnResult(windowCompleted_.get(), level_cupcake::selected_level);
}

void loadLevelsCupcake::reloadBtn() {
    leavePause();
    // nextBtn may already have moved selected_level on while the next level's item was missing;
    // replay has to go back to the level shown on the window. After a failure or from the pause
    // prompt selected_level stands.
    if (windowCompleted_ && windowCompleted_->activeInHierarchy()) level_cupcake::selected_level = levelNoOnResult();
    NewSoundController::Static->Play_btnclick();
    startRoutine("reloadCoroutine");
}

fc::Routine loadLevelsCupcake::reloadCoroutine() {
    co_await fc::Wait::seconds(0.5);
    fc::SceneManager::reloadScene();
}

void loadLevelsCupcake::nextBtn() {
    leavePause();
    NewSoundController::Static->Play_btnclick();
    // Set before chkLevel, which reads it: from a result for level 7 it checks level 8.
    level_cupcake::selected_level = levelNoOnResult() + 1;
    chkLevel();
}

void loadLevelsCupcake::chkLevel() {
    // Read again from the store, so an unlock written by the win just now is seen.
    levelstardata_cupcake::Level_no_arrayCupcake =
        levelstardata::loadPadded(levelstardata_cupcake::kUnlockKey, kLastLevel, true);
    const int levelNo = level_cupcake::selected_level;
    // Level 1 sits at index 0. A locked level ends here without a sound or a prompt.
    if (levelstardata::at(levelstardata_cupcake::Level_no_arrayCupcake, levelNo - 1) == 0) return;
    const Requirement need = requirementOf(levelNo);
    // Level 23 asks for baseBuyCount 3: with 3 stored the scene loads, with 2 the prompt opens
    // instead.
    if (!need.key || readIntPref(need.key) >= need.atLeast) {
        NewSoundController::Static->Play_btnclick();
        fc::SceneManager::loadScene(kPlayScene);
        return;
    }
    NewSoundController::Static->Play_popUpin();
    if (auto* prompt = levelPrompt_.get()) {
        // The level number is in place before the flag asks for the prompt.
        prompt->prompt_no = levelNo;
        prompt->is_show_levelprompt = true;
    }
}

void loadLevelsCupcake::homeBtn() {
    leavePause();
    Billing_New::bannerShowAds();
    NewSoundController::Static->Play_btnclick();
    startRoutine("homeCoroutine");
}

fc::Routine loadLevelsCupcake::homeCoroutine() {
    // The level screen follows 0.4 seconds after the click.
    co_await fc::Wait::seconds(0.4);
    fc::SceneManager::loadScene(kLevelScreen);
}

void loadLevelsCupcake::home_btn_prompt() {
    // Unlike homeBtn, this leaves at once, with no click sound, banner call or delay.
    leavePause();
    fc::SceneManager::loadScene(kLevelScreen);
}

void loadLevelsCupcake::store_btn() { fc::SceneManager::loadScene(kShopScene); }
