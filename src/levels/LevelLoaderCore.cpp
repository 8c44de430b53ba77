/*
 * Runs a level from its opening display to its result window. awake registers the routines, finds
 * the scene's objects, prepares the level and starts play. The timer routine counts down and
 * raises manager::isTimeOut; update watches that flag and allCustomersDone(), waits until no cash
 * note is left, then compares levelCash() with the target and calls levelWon or levelFailed.
 * Pausing works through the time scale and listener volume, which every way out of a pause has to
 * restore. The level number and cash are reached through selectedLevel() and levelCash(), which
 * are also written here.
 */
#include "LevelLoaderCore.h"

#include <charconv>

#include "LevelProgress.h"
#include "core/NewSoundController.h"
#include "core/manager.h"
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

// A missing object or one without a Label is passed over, so a scene may lack some of the texts.
void setText(GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* l = o->getComponent<fc::Label>()) l->text = text;
}
void setText(const Ref<GameObject>& o, const std::string& text) { setText(o.get(), text); }

// Gives an empty string when there is no label, which levelNoOnResult treats as no number.
std::string labelText(GameObject* o) {
    auto* l = o ? o->getComponent<fc::Label>() : nullptr;
    return l ? l->text : std::string();
}

GameObject* childOf(const Ref<GameObject>& o, const char* path) { return o ? o->child(path) : nullptr; }

std::string twoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

void setColliders(GameObject* o, bool enabled) {
    if (!o) return;
    // The cast to the base class catches each kind of 2D collider on the object, but not those on
    // its children.
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<fc::Collider2D*>(c.get())) col->setEnabled(enabled);
}

}  // namespace

float LevelLoaderCore::twoStarFill(int levelNo) { return levelNo <= 35 ? 0.7f : 0.8f; }
// Both limits rise after level 35: a bar filled to 0.92 earns three stars at level 35 but two at
// level 36.
float LevelLoaderCore::threeStarFill(int levelNo) { return levelNo <= 35 ? 0.9f : 0.95f; }

void LevelLoaderCore::describe(fc::Fields& f) {
    f.field("blk_bg", blk_bg);
    f.field("shutter", shutter);
    f.field("PuddingBtn", PuddingBtn);
    f.field("PuddingBuy_inGame", PuddingBuy_inGame);
    f.method("pause_btn", [this] { pause_btn(); });
    f.method("resume_btn", [this] { resume_btn(); });
    f.method("reloadBtn", [this] { reloadBtn(); });
    f.method("nextBtn", [this] { nextBtn(); });
    f.method("homeBtn", [this] { homeBtn(); });
    f.method("home_btn_prompt", [this] { home_btn_prompt(); });
    f.method("store_btn", [this] { store_btn(); });
    f.method("storeBtn", [this] { storeBtn(); });
    f.method("chkLevel", [this] { chkLevel(); });
}

void LevelLoaderCore::awake() {
    // Routines are started and stopped by these names, so they are registered before anything
    // below can start one.
    registerRoutine("timer", [this] { return timer(); });
    registerRoutine("pauseCoroutine", [this] { return pauseCoroutine(); });
    registerRoutine("resumeCoroutine", [this] { return resumeCoroutine(); });
    registerRoutine("startAdd", [this] { return startAdd(); });
    registerRoutine("homeCoroutine", [this] { return homeCoroutine(); });
    registerRoutine("reloadCoroutine", [this] { return reloadCoroutine(); });
    registerRoutine("levelComplete_routine", [this] { return levelComplete_routine(); });

    findSceneObjects();
    prepareLevel();
    // Writes to the labels found by findSceneObjects and reads the level's numbers from manager,
    // so it comes after both calls above.
    showLevelStart();
    startPlay();
    Billing_New::bannerhideAds();
}

void LevelLoaderCore::findSceneObjects() {
    leaderboard_ = LeaderboardScript_New::onEngine();
    if (!fc::Prefs::hasKey("HighScore")) fc::Prefs::setInt("HighScore", 0);

    // Flags from an earlier level must not carry over: update would take a set levelComplete() as
    // already decided, and a set isTimeOut as the end of play.
    playFrozen() = false;
    levelComplete() = false;
    pauseButton_ = GameObject::findRef("pause_btn");
    fc::setActive(pauseButton_, true);
    tym_mint = tym_sec = 0;
    manager::isTimeOut = false;
    // An object already assigned through the described field wins over the search by name.
    if (!blk_bg) blk_bg = GameObject::findRef("blk_bg");
    fc::setActive(blk_bg, false);

    inGamePanel_ = GameObject::findRef("InGamePanel");
    barFill_ = GameObject::findRef("BarFill");
    remaingCustomer_ = GameObject::findRef("remaingCustomer");
    windowCompleted_ = GameObject::findRef("Window-Completed");
    windowFailed_ = GameObject::findRef("Window-Failed");
    windowPaused_ = GameObject::findRef("Window-Paused");
    mint_ = GameObject::findRef("mint");
    sec_ = GameObject::findRef("sec");
    totalCashLabel_ = GameObject::findRef("cash_img_total/total_cash");
    currentCash_ = GameObject::findRef("current_cash");
    for (const char* star : {"prompt/star1", "prompt/star2", "prompt/star3"})
        fc::setActive(childOf(windowCompleted_, star), false);
    fc::setActive(windowCompleted_, false);
    fc::setActive(windowFailed_, false);
    fc::setActive(windowPaused_, false);
    fc::setActive(inGamePanel_, true);
}

void LevelLoaderCore::showLevelStart() {
    setText(remaingCustomer_, std::to_string(manager::totalCustomers));
    levelCash() = 0;
    setText(currentCash_, "0");
    tym_mint = manager::levelTimeMint;
    tym_sec = manager::levelTimeSec;
    // The fixed leading zero expects fewer than ten minutes: 3 shows as "03".
    setText(mint_, "0" + std::to_string(tym_mint));
    setText(sec_, std::to_string(tym_sec));
    // The saved total wins; the value in memory is used only when nothing is saved.
    manager::totalCash = fc::Prefs::getInt("Total_Cash", manager::totalCash);
    setText(totalCashLabel_, std::to_string(manager::totalCash));

    const int levelNo = selectedLevel();
    // One star marker is switched on by level: star1 up to level 5, star2 from 6 to 35, star3 from
    // 36.
    fc::setActive(childOf(inGamePanel_, "cash_img_current/BarFill/star1"), levelNo <= 5);
    if (levelNo > 5)
        fc::setActive(
            childOf(inGamePanel_, levelNo <= 35 ? "cash_img_current/BarFill/star2" : "cash_img_current/BarFill/star3"),
            true);
}

// Each run handles one tick and then starts the routine again, so the countdown lasts until a run
// does not restart it or stopRoutine ends it.
fc::Routine LevelLoaderCore::timer() {
    co_await fc::Wait::seconds(1);
    if (tym_sec >= 1) {
        // A freeze holds the seconds but not the routine, so counting goes on by itself once the
        // freeze ends.
        if (!playFrozen()) --tym_sec;
        setText(sec_, twoDigits(tym_sec));
        startRoutine("timer");
    } else if (tym_sec == 0) {
        tym_sec = 59;
        // The old minute count decides whether time is left: 1:00 becomes 0:59 and goes on, while
        // 0:00 takes the minutes to -1 and is not restarted.
        const int before = tym_mint--;
        if (before > 0) {
            setText(mint_, "0" + std::to_string(tym_mint));
            setText(sec_, "59");
            startRoutine("timer");
        }
    }
    // Minutes of -1 mark the end, so time runs out one tick after 0:00 is reached; the labels are
    // set back to zeros.
    if (tym_mint == -1) {
        setText(mint_, "00");
        setText(sec_, "00");
        manager::isTimeOut = true;
        stopRoutine("timer");
    }
}

void LevelLoaderCore::update() {
    // Tested first, so beforeDecision() is called on every update, even after the level is
    // decided.
    if (!beforeDecision()) return;
    // Both outcomes set this flag, which keeps the decision from being made twice.
    if (levelComplete()) return;
    if (!manager::isTimeOut && !allCustomersDone()) return;
    fc::setActive(windowPaused_, false);
    // Play may have been paused when the end came, and time has to run again for the remaining
    // notes to be collected.
    fc::Time::setTimeScale(1);
    // Notes still on the counter are part of the level cash; the test repeats until they are collected.
    if (GameObject::findWithTag("cash")) return;
    // Reaching the target exactly is a win.
    if (levelCash() >= manager::levelTarget)
        levelWon();
    else
        levelFailed();
}

// Stops both pause routines when the level is decided. A pending pauseCoroutine would set the time
// scale to 0 behind the result window, and a pending resumeCoroutine would hide the banner again.
void LevelLoaderCore::endPause() {
    stopRoutine("pauseCoroutine");
    stopRoutine("resumeCoroutine");
    fc::Audio::setListenerVolume(1);
}

// Used by the buttons that leave a pause. The routine is stopped before the time scale is
// restored, or its delayed step could freeze the game again.
void LevelLoaderCore::leavePause() {
    stopRoutine("pauseCoroutine");
    fc::Audio::setListenerVolume(1);
    fc::Time::setTimeScale(1);
}

void LevelLoaderCore::levelWon() {
    const int levelNo = selectedLevel();
    const int cash = levelCash();
    stopRoutine("timer");
    levelComplete() = true;
    // Both end conditions are cleared once they have been acted on.
    manager::isTimeOut = false;
    allCustomersDone() = false;
    endPause();
    fc::setActive(blk_bg, true);
    NewSoundController::Static->Play_levelComplete();
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " won: cash " + std::to_string(cash) + ", target " +
                            std::to_string(manager::levelTarget));
    startRoutine("levelComplete_routine");
    // The last level has no following level to unlock.
    if (levelNo < lastLevel()) saveUnlock(levelNo);
    // HighScore is a running sum over wins, not a best result: 500 saved and 120 earned give 620,
    // and that sum is submitted.
    const int highScore = fc::Prefs::getInt("HighScore") + cash;
    fc::Prefs::setInt("HighScore", highScore);
    if (auto* lsn = leaderboard_.get()) lsn->submitScore(highScore);
}

// A loss saves no unlock, stars or score, and shows its window at once instead of through a
// routine.
void LevelLoaderCore::levelFailed() {
    const int levelNo = selectedLevel();
    levelComplete() = true;
    stopRoutine("timer");
    manager::isTimeOut = false;
    allCustomersDone() = false;
    endPause();
    fc::setActive(PuddingBtn, false);
    fc::setActive(PuddingBuy_inGame, false);
    fc::setActive(windowPaused_, false);
    fc::setActive(pauseButton_, false);
    fc::setActive(blk_bg, true);
    fc::setActive(GameObject::find("level_1"), false);
    NewSoundController::Static->Play_levelfail();
    fc::setActive(windowFailed_, true);
    setText(childOf(windowFailed_, "prompt/level_no"), "Level " + std::to_string(levelNo));
    setText(childOf(windowFailed_, "prompt/TargetValue"), std::to_string(manager::levelTarget));
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " failed: cash " + std::to_string(levelCash()) +
                            ", target " + std::to_string(manager::levelTarget));
    Billing_New::bannerShowAds();
    startRoutine("startAdd");
}

// Without a bar or its Image this is 0, which leaves a win at one star.
float LevelLoaderCore::barFillAmount() const {
    auto* img = barFill_ ? barFill_->getComponent<fc::Image>() : nullptr;
    return img ? img->fillAmount : 0.0f;
}

// Switches the Button and the colliders together, so neither way of pressing stays open. A button
// missing from the window is skipped.
void LevelLoaderCore::setResultButtonsLive(bool live) {
    for (const char* path : {"prompt/replay", "prompt/home", "prompt/next"}) {
        GameObject* b = childOf(windowCompleted_, path);
        if (!b) continue;
        if (auto* button = b->getComponent<fc::Button>()) button->interactable = live;
        setColliders(b, live);
    }
}

fc::Routine LevelLoaderCore::levelComplete_routine() {
    // Kept in a local because the routine waits several times, and all its steps must concern the
    // level that was won.
    const int levelNo = selectedLevel();
    Billing_New::bannerShowAds();
    fc::setActive(GameObject::find("level_1"), false);
    fc::setActive(windowPaused_, false);
    fc::setActive(PuddingBtn, false);
    fc::setActive(PuddingBuy_inGame, false);
    fc::setActive(pauseButton_, false);
    fc::Time::setTimeScale(1);
    fc::setActive(windowCompleted_, true);
    setText(childOf(windowCompleted_, "prompt/level_no"), std::to_string(levelNo));
    setText(childOf(windowCompleted_, "prompt/YourscoreValue"), std::to_string(levelCash()));
    // The buttons stay dead until the stars are saved below, so the player cannot leave the scene
    // halfway through.
    setResultButtonsLive(false);
    if (levelNo == lastLevel()) {
        // There is no next level: replay takes the next button's place.
        GameObject* replay = childOf(windowCompleted_, "prompt/replay");
        GameObject* next = childOf(windowCompleted_, "prompt/next");
        if (replay && next) replay->setPosition(next->position());
        fc::setActive(next, false);
    }
    co_await fc::Wait::seconds(0.5);

    NewSoundController::Static->Play_star1();
    fc::setActive(childOf(windowCompleted_, "prompt/star1"), true);
    currentLevelStar = 1;
    LevelProgress::countWin(levelNo, levelCash(), manager::levelMaximumMoney, leaderboard_.get(),
                            countsFirstLevelAndEarnings());
    // The first star comes with the win and the others from the bar. The third is tested only
    // inside the second: at level 20 a fill of 0.75 gives two stars, 0.9 gives three.
    if (barFillAmount() >= twoStarFill(levelNo)) {
        currentLevelStar = 2;
        co_await fc::Wait::seconds(0.3);
        NewSoundController::Static->Play_star2();
        fc::setActive(childOf(windowCompleted_, "prompt/star2"), true);
        if (barFillAmount() >= threeStarFill(levelNo)) {
            currentLevelStar = 3;
            co_await fc::Wait::seconds(0.3);
            NewSoundController::Static->Play_star3();
            fc::setActive(childOf(windowCompleted_, "prompt/star3"), true);
        }
    }
    co_await fc::Wait::frame();
    // Read again after LevelProgress::countWin, so memory follows the saved total.
    manager::totalCash = fc::Prefs::getInt("Total_Cash", manager::totalCash);
    co_await fc::Wait::seconds(0.1);
    // Saved only for a level number within the shop's range.
    if (levelNo >= 1 && levelNo <= lastLevel()) saveStars(levelNo, currentLevelStar);
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " stars " + std::to_string(currentLevelStar));
    setResultButtonsLive(true);
    startRoutine("startAdd");
}

// Shared by both outcomes; the wait lets the result window stand for half a second first.
// AdEngine::_instance must be set by then.
fc::Routine LevelLoaderCore::startAdd() {
    co_await fc::Wait::seconds(0.5);
    AdEngine::_instance->fullAd();
}

void LevelLoaderCore::pause_btn() {
    NewSoundController::Static->Play_popUpin();
    fc::setActive(childOf(windowPaused_, "black"), true);
    startRoutine("pauseCoroutine");
}

// Shows the window and mutes the sound first, and stops time 0.4 seconds later. A button pressed
// in between cancels that last step through leavePause.
fc::Routine LevelLoaderCore::pauseCoroutine() {
    co_await fc::Wait::seconds(0);
    fc::setActive(pauseButton_, false);
    fc::setActive(blk_bg, true);
    setText(childOf(windowPaused_, "prompt/level_no"), "Level " + std::to_string(selectedLevel()));
    setText(childOf(windowPaused_, "prompt/TargetValue"), std::to_string(manager::levelTarget));
    fc::setActive(windowPaused_, true);
    fc::Audio::setListenerVolume(0);
    co_await fc::Wait::seconds(0.4);
    fc::Time::setTimeScale(0);
    Billing_New::bannerShowAds();
}

void LevelLoaderCore::resume_btn() {
    fc::setActive(childOf(windowPaused_, "black"), false);
    // Cancels a freeze still waiting and lets time run before the closing routine starts.
    leavePause();
    NewSoundController::Static->Play_popUpclose();
    startRoutine("resumeCoroutine");
    fc::setActive(blk_bg, false);
}

fc::Routine LevelLoaderCore::resumeCoroutine() {
    co_await fc::Wait::seconds(0.1);
    // The level may have been decided during the wait, and then the pause button stays hidden.
    if (!levelComplete()) fc::setActive(pauseButton_, true);
    fc::setActive(windowPaused_, false);
    fc::Time::setTimeScale(1);
    Billing_New::bannerhideAds();
}

// Reads the level number back from the win window. The whole text must be a number: "12" gives 12,
// while an empty text or "12a" falls back to selectedLevel().
int LevelLoaderCore::levelNoOnResult() {
    const std::string text = labelText(childOf(windowCompleted_, "prompt/level_no"));
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return selectedLevel();
    return n;
}

void LevelLoaderCore::reloadBtn() {
    leavePause();
    // Only the win window holds the number to go back to; after a loss or from a pause the
    // selected level stands.
    if (windowCompleted_ && windowCompleted_->activeInHierarchy()) selectedLevel() = levelNoOnResult();
    NewSoundController::Static->Play_btnclick();
    startRoutine("reloadCoroutine");
}

fc::Routine LevelLoaderCore::reloadCoroutine() {
    co_await fc::Wait::seconds(0.5);
    reloadLevel();
}

void LevelLoaderCore::reloadLevel() { fc::SceneManager::loadScene(playScene()); }

void LevelLoaderCore::nextBtn() {
    leavePause();
    NewSoundController::Static->Play_btnclick();
    // Counting from the label and not from selectedLevel() keeps repeated presses from skipping
    // levels: with 12 on the window, each press selects 13.
    selectedLevel() = levelNoOnResult() + 1;
    chkLevel();
}

// A locked level does nothing, an unlocked one whose requirement is met loads the play scene, and
// otherwise the prompt is told which level to show.
void LevelLoaderCore::chkLevel() {
    const int levelNo = selectedLevel();
    if (unlocked(levelNo) == 0) return;
    if (requirementMet(levelNo)) {
        fc::SceneManager::loadScene(playScene());
        return;
    }
    NewSoundController::Static->Play_popUpin();
    // With no prompt panel only the sound is played and the scene stays.
    if (auto* prompt = levelPrompt()) {
        prompt->prompt_no = levelNo;
        prompt->is_show_levelprompt = true;
    }
}

// Leaves after a delay of 0.4 seconds, unlike home_btn_prompt, which loads the level screen at
// once and without a click sound.
void LevelLoaderCore::homeBtn() {
    leavePause();
    NewSoundController::Static->Play_btnclick();
    startRoutine("homeCoroutine");
    if (bannerOnHome()) Billing_New::bannerShowAds();
}

fc::Routine LevelLoaderCore::homeCoroutine() {
    co_await fc::Wait::seconds(0.4);
    fc::SceneManager::loadScene(levelScreen());
}

void LevelLoaderCore::home_btn_prompt() {
    leavePause();
    fc::SceneManager::loadScene(levelScreen());
}

void LevelLoaderCore::store_btn() { fc::SceneManager::loadScene(shopScene()); }
