/*
 * Connects the game's buttons and the host's callbacks to the game services and the cloud save. At
 * start it seeds the first-run values; after that it reacts to calls that reach it by method name
 * or directly. Save callbacks go straight to CloudSave, which gets this component as owner where
 * work has to run later. The leaderboard and achievement screens ask for a login first, while
 * scores and achievement reports depend on a stored testing flag. Exceptions from the game
 * services are logged, so a failing service does not stop play.
 */
#include "LeaderboardScript_New.h"

#include <exception>

#include "CloudSave.h"
#include "FirstRunDefaults.h"
#include "core/PrefCodec.h"
#include "menus/HostBridge.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/gameservices/GameServices.h"
#include "platform/host/NativeHost.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(LeaderboardScript_New)

namespace {

// Read from the store on each call, so a change takes effect at once. While it is off, scores and
// achievement reports are dropped silently.
bool testingId() { return PrefCodec::loadBool("isTestingId"); }

}  // namespace

// The strings are the names by which these methods are called from outside, so renaming a C++
// method must leave them alone.
void LeaderboardScript_New::describe(fc::Fields& f) {
    f.field("leaderboardId", leaderboardId);
    f.methodInt("submitScore", [this](int score) { submitScore(score); });
    f.methodText("reportAchievement", [this](const std::string& id) { reportAchievement(id); });
    describeHostCallbacks(f);
}

// --- First-run defaults and the service screens ---

void LeaderboardScript_New::start() {
    fc::Prefs::Batch batch;  // with the first-run defaults: a fresh install waits on one disk sync, not two
    chkPreFabStatus();
    // The save counter is stored as text, so its first value is the string "0" and not an integer.
    if (!fc::Prefs::hasKey("CheckFileUpdateRequest")) fc::Prefs::setString("CheckFileUpdateRequest", "0");
    batch.commit();
}

void LeaderboardScript_New::chkPreFabStatus() { FirstRunDefaults::seed(); }

// Only this entry point checks the testing flag; ConncetButtonPress opens the screen without it.
void LeaderboardScript_New::showLeaderBoardsUI() {
    if (testingId()) ConncetButtonPress();
}

// The sign-in request goes out before the login state is asked, so the message reflects the state
// after the request.
void LeaderboardScript_New::signInFirst(fc::GameServices::Screen screen) {
    HostBridge::call("onSignInButtonClicked");
    // The player is told where the sign-in stands, so a press never shows nothing.
    try {
        fc::GameServices::get().screenNeedsSignIn(screen, HostBridge::ask("isLogin"));
    } catch (const std::exception& e) {
        fc::Log::warning(std::string("sign-in message: ") + e.what());
    }
}

void LeaderboardScript_New::ConncetButtonPress() {
    if (!HostBridge::ask("isLogin")) {
        // The press ends with the sign-in. Nothing here opens the leaderboard afterwards, so the
        // player has to press again.
        signInFirst(fc::GameServices::Screen::Leaderboard);
        return;
    }
    try {
        fc::GameServices::get().showLeaderboard(leaderboardId);
    } catch (const std::exception& e) {
        fc::Log::warning(std::string("leaderboard screen: ") + e.what());
    }
}

void LeaderboardScript_New::showAchievementsUI() {
    if (!HostBridge::ask("isLogin")) {
        signInFirst(fc::GameServices::Screen::Achievements);
        return;
    }
    try {
        fc::GameServices::get().showAchievements();
    } catch (const std::exception& e) {
        fc::Log::warning(std::string("achievements screen: ") + e.what());
    }
}

// --- Host callbacks ---

void LeaderboardScript_New::describeHostCallbacks(fc::Fields& f) {
    // The text argument is passed on for the first two and for savecloudData; the other two
    // handlers ignore it.
    f.methodText("onSaved", [this](const std::string& t) { onSaved(t); });
    f.methodText("onLoadGame", [this](const std::string& t) { onLoadGame(t); });
    f.methodText("onServicesConnected", [this](const std::string& t) { onServicesConnected(t); });
    f.methodText("savecloudData", [this](const std::string& t) { savecloudData(t); });
    f.methodText("ReadGameDataLocally_afterLoading",
                 [this](const std::string& t) { ReadGameDataLocally_afterLoading(t); });
}

void LeaderboardScript_New::onSaved(const std::string& text) { CloudSave::onSaved(text, *this); }

void LeaderboardScript_New::onLoadGame(const std::string& text) { CloudSave::onLoadGame(text); }

void LeaderboardScript_New::onServicesConnected(const std::string&) {
    fc::Log::info("game services connected");
    CloudSave::onServicesConnected();
}

void LeaderboardScript_New::savecloudData(const std::string& text) { CloudSave::savecloudData(text); }

// The result of the merge is dropped here, as a host callback has nobody to return it to.
void LeaderboardScript_New::ReadGameDataLocally_afterLoading(const std::string&) {
    CloudSave::ReadGameDataLocally_afterLoading();
}

// Takes no screenshot itself; it only starts the upload, with this component as the owner of the
// delayed part.
void LeaderboardScript_New::MakeScreenshotAndSaveGameData() { CloudSave::uploadProgress(*this); }
// Slot and text are taken by value because the routine goes on after its caller has returned;
// references could dangle during the wait.
fc::Routine LeaderboardScript_New::saveGameStateLater(std::string slot, std::string text) {
    co_await fc::Wait::seconds(1.0);
    CloudSave::saveToSlot(slot, text);
}

void LeaderboardScript_New::submitScore(int score) {
    if (!testingId()) return;
    try {
        // A score reached while signed out is dropped, not kept for a later login.
        if (!fc::NativeHost::get().callBool("isLogin")) return;
        fc::GameServices::get().submitScore(leaderboardId, score);
    } catch (const std::exception& e) {
        fc::Log::warning(std::string("submitScore: ") + e.what());
    }
}

void LeaderboardScript_New::reportAchievement(const std::string& id) {
    if (!testingId()) return;
    try {
        fc::NativeHost::get().call("CallUnlockAchievements", {id});
    } catch (const std::exception& e) {
        fc::Log::warning(std::string("reportAchievement: ") + e.what());
    }
}

// Host arguments are strings, so 5 steps are passed as "5".
void LeaderboardScript_New::incrementAchievement(const std::string& id, int steps) {
    if (!testingId()) return;
    try {
        fc::NativeHost::get().call("CallUnlockIncrementalAchievements", {id, std::to_string(steps)});
    } catch (const std::exception& e) {
        fc::Log::warning(std::string("incrementAchievement: ") + e.what());
    }
}

// Gives an empty reference when no object named "Engine" is found, so callers must check it before
// use.
fc::Ref<LeaderboardScript_New> LeaderboardScript_New::onEngine() {
    fc::GameObject* engine = fc::GameObject::find("Engine");
    return engine ? engine->getComponentRef<LeaderboardScript_New>() : fc::Ref<LeaderboardScript_New>{};
}
