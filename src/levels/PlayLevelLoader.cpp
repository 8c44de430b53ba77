/*
 * Runs a level from scene start to result for the restaurant that supplies the statics, names and
 * hooks. awake finds and resets the scene's objects, fills the level, shows its start and starts
 * the clock. The timer routine and the customers only raise flags; update reads them each frame
 * and makes the one decision, which leads to levelWon or levelFailed. Both set levelComplete,
 * which keeps update from deciding again. Prompt buttons go through leavePause where play may be
 * paused, because sound volume and time scale are engine-wide.
 */
#include "PlayLevelLoader.h"

#include "LevelLoop.h"
#include "LevelProgress.h"
#include "core/NewSoundController.h"
#include "core/ObjectHelpers.h"
#include "core/PrefCodec.h"
#include "core/manager.h"
#include "menus/levelstardata.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AdEngine.h"
#include "services/Billing_New.h"
#include "services/LeaderboardScript_New.h"
#include "shops/LevelPromptPanel.h"

namespace {

using fc::GameObject;
using fc::Ref;

GameObject* childOf(const Ref<GameObject>& o, const char* path) { return o ? o->child(path) : nullptr; }

}  // namespace

// Level 35 is the last of the lower band: it needs a fill of 0.7 for two stars and 0.9 for three,
// while level 36 needs 0.8 and 0.95.
float PlayLevelLoader::twoStarFill(int levelNo) { return levelNo <= 35 ? 0.7f : 0.8f; }
float PlayLevelLoader::threeStarFill(int levelNo) { return levelNo <= 35 ? 0.9f : 0.95f; }

// The first row for the level decides, read as a count of at least 1 or as a stored flag. A level
// without a row needs nothing and passes.
bool PlayLevelLoader::requirementIn(std::span<const Requirement> table, int levelNo) {
    for (const auto& r : table)
        if (r.levelNo == levelNo) return r.isCount ? fc::Prefs::getInt(r.key) >= 1 : PrefCodec::loadBool(r.key);
    return true;
}

void PlayLevelLoader::describe(fc::Fields& f) {
    f.field("blk_bg", blk_bg);
    f.field("shutter", shutter);
    f.field("PuddingBtn", PuddingBtn);
    f.field("PuddingBuy_inGame", PuddingBuy_inGame);
    LevelLoop::describePromptButtons(f, this);
    f.method("storeBtn", [this] { storeBtn(); });
}

void PlayLevelLoader::awake() {
    // The routines are registered by name before anything else because startPlay, update and the
    // buttons start and stop them by these names.
    registerRoutine("timer", [this] { return timer(); });
    registerRoutine("pauseCoroutine", [this] { return pauseCoroutine(); });
    registerRoutine("resumeCoroutine", [this] { return resumeCoroutine(); });
    registerRoutine("startAdd", [this] { return startAdd(); });
    registerRoutine("homeCoroutine", [this] { return homeCoroutine(); });
    registerRoutine("reloadCoroutine", [this] { return reloadCoroutine(); });
    registerRoutine("levelComplete_routine", [this] { return levelComplete_routine(); });

    findSceneObjects();
    // The order matters: findSceneObjects zeroes the clock and collects the labels, showLevelStart
    // then copies the level's time and target from manager into them, and startPlay sets the clock
    // going.
    fillLevel();
    showLevelStart();
    startPlay();
    Billing_New::bannerhideAds();
}

void PlayLevelLoader::startPlay() {
    // No intro: play starts with the scene.
    fc::setActive(shutter, false);
    startRoutine("timer");
}

void PlayLevelLoader::findSceneObjects() {
    if (GameObject* panel = GameObject::find("level_buy_panel"))
        if (LevelPromptPanel* prompt = findPrompt(*panel)) levelPrompt_ = prompt->ref<LevelPromptPanel>();
    leaderboard_ = LeaderboardScript_New::onEngine();
    if (!fc::Prefs::hasKey("HighScore")) fc::Prefs::setInt("HighScore", 0);

    // These flags outlive the loader, so what the previous level left in them is cleared here. A
    // time-out still set would let update decide the new level on its first frame.
    playFrozen() = false;
    levelComplete() = false;
    manager::isTimeOut = false;
    pauseButton_ = GameObject::findRef("pause_btn");
    fc::setActive(pauseButton_, true);
    // An object already assigned through the described field is kept; the search by name is only
    // for when none is set.
    if (!blk_bg) blk_bg = GameObject::findRef("blk_bg");
    fc::setActive(blk_bg, false);
    tym_mint = tym_sec = 0;

    barFill_ = GameObject::findRef("BarFill");
    inGamePanel_ = GameObject::findRef("InGamePanel");
    remaingCustomer_ = GameObject::findRef("remaingCustomer");
    windowCompleted_ = GameObject::findRef("Window-Completed");
    windowFailed_ = GameObject::findRef("Window-Failed");
    windowPaused_ = GameObject::findRef("Window-Paused");
    mint_ = GameObject::findRef("mint");
    sec_ = GameObject::findRef("sec");
    totalCashLabel_ = GameObject::findRef("cash_img_total/total_cash");
    currentCash_ = GameObject::findRef("current_cash");
    levelTarget_ = GameObject::findRef("level_target");
    // The stars are put out before their window is hidden, so that the completed prompt opens
    // without them and levelComplete_routine can light them one by one.
    for (const char* star : {"prompt/star1", "prompt/star2", "prompt/star3"})
        fc::setActive(childOf(windowCompleted_, star), false);
    fc::setActive(windowCompleted_, false);
    fc::setActive(windowFailed_, false);
    fc::setActive(windowPaused_, false);
    fc::setActive(inGamePanel_, true);
    onSceneObjectsFound();
}

void PlayLevelLoader::showLevelStart() {
    setLabelText(remaingCustomer_.get(), std::to_string(manager::totalCustomers));
    levelCash() = 0;
    setLabelText(currentCash_.get(), "0");
    setLabelText(levelTarget_.get(),
                 "Level " + std::to_string(selectedLevel()) + "  Target " + std::to_string(manager::levelTarget));
    tym_mint = manager::levelTimeMint;
    tym_sec = manager::levelTimeSec;
    setLabelText(mint_.get(), "0" + std::to_string(tym_mint));
    setLabelText(sec_.get(), std::to_string(tym_sec));
    // The stored total wins; the value in memory is only the default for when the key is missing.
    manager::totalCash = fc::Prefs::getInt("Total_Cash", manager::totalCash);
    setLabelText(totalCashLabel_.get(), std::to_string(manager::totalCash));

    const int levelNo = selectedLevel();
    // The mark on the cash bar follows the level band: star1 up to level 5, star2 for levels 6 to
    // 35, star3 from level 36.
    fc::setActive(childOf(inGamePanel_, "cash_img_current/BarFill/star1"), levelNo <= 5);
    if (levelNo > 5)
        fc::setActive(
            childOf(inGamePanel_, levelNo <= 35 ? "cash_img_current/BarFill/star2" : "cash_img_current/BarFill/star3"),
            true);
}

// One run is one tick. It starts itself again only on Again, so after a time-out or a stop no
// further tick is pending. Stopping "timer" therefore ends the clock wherever it stands.
fc::Routine PlayLevelLoader::timer() {
    co_await fc::Wait::seconds(1);
    switch (LevelLoop::clockTick(tym_mint, tym_sec, playFrozen(), mint_.get(), sec_.get())) {
        case LevelLoop::Tick::Again:
            startRoutine("timer");
            break;
        case LevelLoop::Tick::TimeOut:
            // Only the flag is set here. update decides the level, since there may still be cash
            // to collect.
            manager::isTimeOut = true;
            stopRoutine("timer");
            break;
        case LevelLoop::Tick::Stopped:
            break;
    }
}

void PlayLevelLoader::update() {
    beforeDecision();
    // Set by both outcomes, this keeps the result from being run again on later frames.
    if (levelComplete()) return;
    if (!manager::isTimeOut && !allCustomersDone()) return;
    // Once the level is due for a decision, the pause prompt is closed and time runs again,
    // because the notes waited for below could not be expected to clear while play stands still.
    fc::setActive(windowPaused_, false);
    fc::Time::setTimeScale(1);
    // Notes still on the counter are part of the level cash; the test repeats until they are collected.
    if (GameObject::findWithTag("cash")) return;
    // Reaching the target exactly is a win: cash of 200 against a target of 200 passes, 199 fails.
    if (levelCash() >= manager::levelTarget)
        levelWon();
    else
        levelFailed();
}

// pauseCoroutine sets the time scale to 0 only 0.4 s after the prompt shows. Without stopping it
// first, a quick resume would be followed by that late stop and play would freeze with no prompt
// open.
void PlayLevelLoader::leavePause() {
    stopRoutine("pauseCoroutine");
    LevelLoop::resumePlay();
}

void PlayLevelLoader::levelWon() {
    const Names n = names();
    const int levelNo = selectedLevel();
    const int cash = levelCash();
    stopRoutine("timer");
    // Set before the result is shown, so that update does not enter here again and a resume cannot
    // bring the pause button back.
    levelComplete() = true;
    manager::isTimeOut = false;
    allCustomersDone() = false;
    // A resume still waiting out its 0.1 s would hide the banner that the result is about to show.
    stopRoutine("resumeCoroutine");
    leavePause();
    fc::setActive(blk_bg, true);
    NewSoundController::Static->Play_levelComplete();
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " won: cash " + std::to_string(cash) + ", target " +
                            std::to_string(manager::levelTarget));
    startRoutine("levelComplete_routine");
    int highScore = 0;
    {
        fc::Prefs::Batch result;  // the next level's unlock and the high score reach the disk together
        // The unlock is stored at the moment of the win, before the stars are counted. The
        // returned array goes to onUnlocksRead so that the restaurant sees the same state as the
        // preferences.
        if (levelNo < n.levelCount) onUnlocksRead(LevelProgress::unlockNext(n.unlockKey, n.levelCount, levelNo));
        // This is a running sum over won levels, not the best single one: a stored 1200 and a win
        // with 300 submit 1500.
        highScore = fc::Prefs::getInt("HighScore") + cash;
        fc::Prefs::setInt("HighScore", highScore);
        result.commit();
    }
    if (auto* lsn = leaderboard_.get()) lsn->submitScore(highScore);
}

// Ends play in the same way as a win but touches no unlock, star or achievement counter. The level
// number stays selected, so replay loads the same level.
void PlayLevelLoader::levelFailed() {
    const int levelNo = selectedLevel();
    levelComplete() = true;
    stopRoutine("timer");
    manager::isTimeOut = false;
    allCustomersDone() = false;
    stopRoutine("resumeCoroutine");
    leavePause();
    fc::setActive(PuddingBtn, false);
    fc::setActive(PuddingBuy_inGame, false);
    fc::setActive(windowPaused_, false);
    fc::setActive(pauseButton_, false);
    fc::setActive(blk_bg, true);
    fc::setActive(GameObject::find("level_1"), false);
    NewSoundController::Static->Play_levelfail();
    fc::setActive(windowFailed_, true);
    setLabelText(childOf(windowFailed_, "prompt/level_no"), "Level " + std::to_string(levelNo));
    setLabelText(childOf(windowFailed_, "prompt/TargetValue"), std::to_string(manager::levelTarget));
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " failed: cash " + std::to_string(levelCash()) +
                            ", target " + std::to_string(manager::levelTarget));
    Billing_New::bannerShowAds();
    startRoutine("startAdd");
}

// A missing bar or image counts as empty, which lies below both thresholds and so leaves a won
// level with one star.
float PlayLevelLoader::barFillAmount() const {
    auto* img = barFill_ ? barFill_->getComponent<fc::Image>() : nullptr;
    return img ? img->fillAmount : 0.0f;
}

void PlayLevelLoader::setResultButtonsLive(bool live) { LevelLoop::setResultButtonsLive(windowCompleted_.get(), live); }

// Shows the result in timed steps and saves the stars at the end. The level number is copied
// before the first wait, so the prompt, the counters and the saved stars all refer to the level
// that was won.
fc::Routine PlayLevelLoader::levelComplete_routine() {
    const Names n = names();
    const int levelNo = selectedLevel();
    Billing_New::bannerShowAds();
    fc::setActive(GameObject::find("level_1"), false);
    fc::setActive(windowPaused_, false);
    fc::setActive(PuddingBtn, false);
    fc::setActive(PuddingBuy_inGame, false);
    fc::setActive(pauseButton_, false);
    fc::Time::setTimeScale(1);
    fc::setActive(windowCompleted_, true);
    // The bare number is needed here, without the "Level " of the other prompts: levelNoOnResult
    // parses this label to find the level for replay and next.
    setLabelText(childOf(windowCompleted_, "prompt/level_no"), std::to_string(levelNo));
    setLabelText(childOf(windowCompleted_, "prompt/YourscoreValue"), std::to_string(levelCash()));
    setResultButtonsLive(false);
    if (levelNo == n.levelCount) {
        // There is no next level: replay takes the next button's place.
        GameObject* replay = childOf(windowCompleted_, "prompt/replay");
        GameObject* next = childOf(windowCompleted_, "prompt/next");
        if (replay && next) replay->setPosition(next->position());
        fc::setActive(next, false);
    }
    co_await fc::Wait::seconds(0.5);

    NewSoundController::Static->Play_star1();
    fc::setActive(childOf(windowCompleted_, "prompt/star1"), true);
    // A win is worth one star whatever the bar shows. At a fill of 0.92, level 20 goes on to three
    // stars, while level 40 stops at two because it needs 0.95 for the third.
    currentLevelStar = 1;
    LevelProgress::countWin(levelNo, levelCash(), manager::levelMaximumMoney, leaderboard_.get(),
                            countsFirstLevelAndBonus());
    if (barFillAmount() >= twoStarFill(levelNo)) {
        currentLevelStar = 2;
        co_await fc::Wait::seconds(0.3);
        NewSoundController::Static->Play_star2();
        fc::setActive(childOf(windowCompleted_, "prompt/star2"), true);
        // The third star is tested only inside the second, which works because its threshold is
        // the higher one in both bands.
        if (barFillAmount() >= threeStarFill(levelNo)) {
            currentLevelStar = 3;
            co_await fc::Wait::seconds(0.3);
            NewSoundController::Static->Play_star3();
            fc::setActive(childOf(windowCompleted_, "prompt/star3"), true);
        }
    }
    co_await fc::Wait::frame();
    manager::totalCash = fc::Prefs::getInt("Total_Cash", manager::totalCash);
    co_await fc::Wait::seconds(0.1);
    // currentLevelStar has its final value only here, after the star steps. The buttons come alive
    // after this call, so none of them can change scene before the result is stored.
    onStarsKept(LevelProgress::keepBestStars(n.starKey, n.levelCount, levelNo, currentLevelStar));
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " stars " + std::to_string(currentLevelStar));
    setResultButtonsLive(true);
    startRoutine("startAdd");
}

fc::Routine PlayLevelLoader::startAdd() {
    co_await fc::Wait::seconds(0.5);
    AdEngine::_instance->fullAd();
}

void PlayLevelLoader::pause_btn() {
    NewSoundController::Static->Play_popUpin();
    fc::setActive(childOf(windowPaused_, "black"), true);
    startRoutine("pauseCoroutine");
}

// Play goes on for 0.4 s behind the open prompt, so the level can still be decided in that time.
// levelWon and levelFailed then cancel the rest of this routine through leavePause.
fc::Routine PlayLevelLoader::pauseCoroutine() {
    co_await fc::Wait::seconds(0);
    LevelLoop::showPausePrompt(windowPaused_.get(), pauseButton_.get(), blk_bg.get(), selectedLevel(),
                               manager::levelTarget);
    co_await fc::Wait::seconds(0.4);
    fc::Time::setTimeScale(0);
    Billing_New::bannerShowAds();
}

void PlayLevelLoader::resume_btn() {
    fc::setActive(childOf(windowPaused_, "black"), false);
    // Time and sound are restored at once; the prompt itself is closed 0.1 s later by
    // resumeCoroutine.
    leavePause();
    NewSoundController::Static->Play_popUpclose();
    startRoutine("resumeCoroutine");
    fc::setActive(blk_bg, false);
}

fc::Routine PlayLevelLoader::resumeCoroutine() {
    co_await fc::Wait::seconds(0.1);
    // The pause button comes back only while the level is undecided; on a result it has to stay
    // hidden.
    if (!levelComplete()) fc::setActive(pauseButton_, true);
    fc::setActive(windowPaused_, false);
    fc::Time::setTimeScale(1);
    Billing_New::bannerhideAds();
}

int PlayLevelLoader::levelNoOnResult() const {
    return LevelLoop::levelOnResult(windowCompleted_.get(), selectedLevel());
}

void PlayLevelLoader::reloadBtn() {
    leavePause();
    // Only a completed prompt on show is asked for its number. From the pause or failed prompt the
    // selected level is already the one to replay.
    if (windowCompleted_ && windowCompleted_->activeInHierarchy()) selectedLevel() = levelNoOnResult();
    NewSoundController::Static->Play_btnclick();
    startRoutine("reloadCoroutine");
}

fc::Routine PlayLevelLoader::reloadCoroutine() {
    co_await fc::Wait::seconds(0.5);
    reloadPlayScene();
}

void PlayLevelLoader::reloadPlayScene() { fc::SceneManager::loadScene(names().playScene); }

void PlayLevelLoader::nextBtn() {
    leavePause();
    NewSoundController::Static->Play_btnclick();
    // Counting from the number on the prompt, not from the selected level, keeps a second press
    // from skipping a level: with 7 on show, each press selects 8, even if chkLevel only offered
    // an item the first time.
    selectedLevel() = levelNoOnResult() + 1;
    chkLevel();
}

// There are three outcomes: a locked level does nothing, an unlocked one with its requirement met
// loads the play scene, and otherwise the item prompt is asked to show for this level.
void PlayLevelLoader::chkLevel() {
    const Names n = names();
    const int levelNo = selectedLevel();
    const std::vector<int> unlocks = levelstardata::loadPadded(n.unlockKey, n.levelCount, true);
    onUnlocksRead(unlocks);
    // Level 8 is element 7, the same slot unlockNext sets when level 7 is won.
    if (levelstardata::at(unlocks, levelNo - 1) == 0) return;
    if (requirementMet(levelNo)) {
        fc::SceneManager::loadScene(n.playScene);
        return;
    }
    NewSoundController::Static->Play_popUpin();
    if (auto* prompt = levelPrompt_.get()) {
        // The number is set before the show flag, so the panel has its level by the time it is
        // told to appear.
        prompt->prompt_no = levelNo;
        prompt->is_show_levelprompt = true;
    }
}

// Leaves for the level screen after 0.4 s, unlike home_btn_prompt, which changes scene at once.
// Whether the banner is shown on the way is the restaurant's choice through bannerOnHome.
void PlayLevelLoader::homeBtn() {
    leavePause();
    NewSoundController::Static->Play_btnclick();
    if (bannerOnHome()) Billing_New::bannerShowAds();
    startRoutine("homeCoroutine");
}

fc::Routine PlayLevelLoader::homeCoroutine() {
    co_await fc::Wait::seconds(0.4);
    fc::SceneManager::loadScene(names().levelScreen);
}

void PlayLevelLoader::home_btn_prompt() {
    // Also from the pause prompt: the time scale outlives the scene.
    leavePause();
    fc::SceneManager::loadScene(names().levelScreen);
}

void PlayLevelLoader::store_btn() { fc::SceneManager::loadScene(names().shopScene); }
