/*
 * Turns panel buttons into native host calls and takes the host's load answer back. Sign-in is
 * asked of the host before the leaderboard, achievement and score actions. A loaded text is kept
 * in static fields; three seconds later callBackWait raises onloadReturned, and
 * saveDataNew::update picks the text up from there. Host errors are logged and stop at the panel.
 */
#include "adtest.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/host/NativeHost.h"
#include "platform/prefs/Prefs.h"
#include "services/DeveloperSettings.h"
#include "services/saveDataNew.h"

FC_REGISTER_COMPONENT(adtest)

std::string adtest::loadedstring;
bool adtest::loadArrived = false;
bool adtest::onloadReturned = false;
FC_REGISTER_STATIC(adtest, loadedstring)
FC_REGISTER_STATIC(adtest, loadArrived)
FC_REGISTER_STATIC(adtest, onloadReturned)

namespace {

// Host calls of the panel: a failing one ends the button's action, logged.
bool host(const std::string& method, const std::vector<std::string>& args = {}) {
    // True means only that the call did not throw, which lets start() chain calls with &&.
    try {
        fc::NativeHost::get().call(method, args);
        return true;
    } catch (const fc::HostError& e) {
        fc::Log::warning(std::string("test panel: ") + e.what());
        return false;
    }
}

}  // namespace

void adtest::attachIfEnabled(fc::GameObject& engine) {
    // The second test makes repeated calls harmless: an engine object that already has the panel
    // gets no second one.
    if (!DeveloperSettings::testPanel() || engine.getComponent<adtest>()) return;
    // The save component goes on first because start() looks it up on the same object and keeps
    // the ref for the save and load buttons.
    if (!engine.getComponent<saveDataNew>()) engine.addComponent<saveDataNew>();
    engine.addComponent<adtest>();
}

void adtest::describe(fc::Fields& f) {
    f.method("Connect", [this] { Connect(); });
    f.method("achievement_ShowOnHost", [this] { achievement_ShowOnHost(); });
    f.method("score_btn", [this] { score_btn(); });
    f.method("submit_score", [this] { submit_score(); });
    f.method("unlock_achiv_non", [this] { unlock_achiv_non(); });
    f.method("unlock_achiv_inc", [this] { unlock_achiv_inc(); });
    f.method("gameSave", [this] { gameSave(); });
    f.method("gameLoad", [this] { gameLoad(); });
    f.methodText("onSaved", [this](const std::string& t) { onSaved(t); });
    f.methodText("onLoadGame", [this](const std::string& t) { onLoadGame(t); });
}

void adtest::awake() {
    // onLoadGame starts the routine by this name alone, so the registration must come before any
    // load answer.
    registerRoutine("callBackWait", [this] { return callBackWait(); });
    // The buttons belong to the persistent object, so the panel stays over every scene.
    if (!gameObject()->child("adtestPanel")) {
        if (fc::GameObject* panel = fc::Resources::instantiate("adtest_panel")) panel->setParent(gameObject(), false);
    }
}

void adtest::start() {
    SDN = gameObject()->getComponentRef<saveDataNew>();
    // A missing key gets 10; an existing score is left alone.
    if (!fc::Prefs::hasKey("ShowHighestScore")) fc::Prefs::setInt("ShowHighestScore", 10);
    // The chain stops at the first call that fails, so the later ones are not tried without the
    // earlier.
    host("intailizePlusOneText", {color_code, plus_text, "9"}) && host("intailizePlusOneButton", {"0", "10", "0"}) &&
        host("hideplusOneButton", {"false"});
}

// Asks the host each time and keeps the answer in is_login. On an error it logs and throws again,
// so callers can tell a failed query from a plain "signed out" and do not start a sign-in because
// of it. is_login then keeps its earlier value.
bool adtest::signedIn() {
    try {
        is_login = fc::NativeHost::get().callBool("isLogin");
    } catch (const fc::HostError& e) {
        fc::Log::warning(std::string("test panel: ") + e.what());
        throw;
    }
    return is_login;
}

void adtest::Connect() {
    try {
        // The catch stays empty because signedIn() has logged the error already.
        if (!signedIn()) host("onSignInButtonClicked");
    } catch (const fc::HostError&) {
    }
}

void adtest::achievement_ShowOnHost() {
    try {
        host(signedIn() ? "onShowAchievementsRequested" : "onSignInButtonClicked");
    } catch (const fc::HostError&) {
    }
}

void adtest::score_btn() {
    try {
        host(signedIn() ? "onShowLeaderboardsRequested" : "onSignInButtonClicked");
    } catch (const fc::HostError&) {
    }
}

void adtest::submit_score() {
    try {
        if (!signedIn()) return;
    } catch (const fc::HostError&) {
        return;
    }
    const int score = fc::Prefs::getInt("ShowHighestScore") + 100;
    // Each press raises the score by 100, from 10 to 110 on the first. It is stored before the
    // host call, so it stays raised even when that call fails.
    fc::Prefs::setInt("ShowHighestScore", score);
    fc::Log::info("Score:" + std::to_string(score));
    host("submitScoreOnBoard", {std::to_string(score), leaderboardname});
}

void adtest::unlock_achiv_non() { host("CallUnlockAchievements", {"achievement_perfect_coral_island"}); }

void adtest::unlock_achiv_inc() { host("CallUnlockIncrementalAchievements", {"achievement_reach_level_50", "3"}); }

void adtest::gameSave() {
    // Without a saveDataNew on the object the ref is empty and the button does nothing.
    if (SDN) SDN->saveGameState();
}

void adtest::gameLoad() {
    if (SDN) SDN->OnLoad();
}

void adtest::onSaved(const std::string& text) { fc::Log::info("data saved call back from server,,,,,,," + text); }

void adtest::onLoadGame(const std::string& text) {
    loadedstring = text;
    // Marks that a text has come, so an empty answer can still be told from no answer.
    loadArrived = true;
    fc::Log::info("loading call back from server,,,,,,," + text);
    startRoutine("callBackWait");
}

fc::Routine adtest::callBackWait() {
    co_await fc::Wait::seconds(3);
    // Hands over to saveDataNew::update, which clears the flag when it takes the text.
    onloadReturned = true;
    fc::Log::info(std::string("onloadreturn... ") + (onloadReturned ? "True" : "False"));
    stopRoutine("callBackWait");
}
