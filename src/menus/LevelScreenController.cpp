/*
 * Turns presses on a restaurant's level screen into scene changes, prompts and service screens, as
 * its Config directs. awake() registers the delayed way home and applies the creation defaults;
 * start() finds the grid and the purchase prompt. A level press runs through name, unlock and item
 * tests in that order, and only a press that passes all of them loads the play scene.
 */
#include "LevelScreenController.h"

#include <charconv>
#include <string>

#include "LevelGrid.h"
#include "LevelRequirements.h"
#include "MenuObjects.h"
#include "core/NewSoundController.h"
#include "level.h"
#include "levelstardata.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "services/LeaderboardScript_New.h"
#include "shops/LevelPromptPanel.h"

using namespace MenuObjects;

namespace {

using fc::GameObject;

}  // namespace

void LevelScreenController::describe(fc::Fields& f) {
    f.methodObject("onlevelpress", [this](GameObject* g) { onlevelpress(g); });
    f.methodObject("back_homeBtn", [this](GameObject* g) { back_homeBtn(g); });
    // Store and service handlers are bound only where the Config has them, so other screens do not
    // offer these names.
    if (config_.storeScene) f.method("storeBtn", [this] { storeBtn(); });
    if (config_.serviceButtons != ServiceButtons::None) {
        f.field("leaderBTN", leaderBTN);
        f.field("achievementBTN", achievementBTN);
        f.method("leaderBoardShowBtn", [this] { leaderBoardShowBtn(); });
        f.method("showachivement", [this] { showachivement(); });
    }
}

// The routine is registered by name here because back_homeBtn() starts it by that name.
void LevelScreenController::awake() {
    registerRoutine("openGame", [this] { return openGame(); });
    if (config_.serviceButtons == ServiceButtons::Screens) LSN = LeaderboardScript_New::onEngine();
    if (!config_.creationDefaults) return;
    // The play scenes' pause prompt turns the listener down; every visit here turns it up again.
    fc::Audio::setListenerVolume(1);
    level::seedTutorialFlags();
}

// A missing object leaves its handle empty; onlevelpress() then refuses a level without showing
// the prompt.
void LevelScreenController::start() {
    if (GameObject* root = GameObject::find("UI Root")) LSD = root->getComponentRef<LevelGrid>();
    if (GameObject* panel = GameObject::find("level_buy_panel")) SLP = panel->getComponentRef<LevelPromptPanel>();
}

void LevelScreenController::onlevelpress(GameObject* g) {
    if (!g) return;
    const std::string& name = g->name();
    int levelNo = 0;
    // The whole name must be a number: "12" passes, while "12a" stops before the end and an empty
    // name gives an error, and both are logged and ignored.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), levelNo);
    if (ec != std::errc() || end != name.data() + name.size()) {
        fc::Log::warning("level button \"" + name + "\" is not a level number");
        return;
    }
    // Stored before any test: a refused press changes it too.
    *config_.selectedLevel = levelNo;
    *config_.unlocks = levelstardata::loadPadded(config_.unlockKey, config_.levels, true);
    // Levels count from 1 and the array from 0, so level 7 reads index 6. The array was reloaded
    // just above, so an unlock stored since the last press counts. A locked level ends here
    // without sound or prompt.
    if (levelstardata::at(*config_.unlocks, levelNo - 1) == 0) return;
    if (!LevelRequirements::met(config_.mode, levelNo)) {
        NewSoundController::Static->Play_popUpin();
        if (auto* prompt = SLP.get()) {
            // The number is set before the flag, so the panel never sees a request to show with an
            // old level.
            prompt->prompt_no = levelNo;
            prompt->is_show_levelprompt = true;
        }
        return;
    }
    NewSoundController::Static->Play_btnclick();
    fc::SceneManager::loadScene(config_.playScene);
}

void LevelScreenController::back_homeBtn(GameObject* g) {
    if (g) restart(g->ref());
    startRoutine("openGame");
}

// The level screen stays up for 0.4 seconds after the press before the home scene loads.
fc::Routine LevelScreenController::openGame() {
    co_await fc::Wait::seconds(0.4);
    fc::SceneManager::loadScene("main_home");
}

void LevelScreenController::storeBtn() {
    if (config_.storeScene) fc::SceneManager::loadScene(config_.storeScene);
}

// With Screens the press clicks and opens the leaderboard; with ClickOnly it restarts the button
// and clicks, but opens nothing.
void LevelScreenController::leaderBoardShowBtn() {
    if (config_.serviceButtons == ServiceButtons::ClickOnly) restart(leaderBTN);
    NewSoundController::Static->Play_btnclick();
    if (config_.serviceButtons == ServiceButtons::Screens)
        if (auto* l = LSN.get()) l->showLeaderBoardsUI();
}

void LevelScreenController::showachivement() {
    if (config_.serviceButtons == ServiceButtons::ClickOnly) restart(achievementBTN);
    NewSoundController::Static->Play_btnclick();
    if (config_.serviceButtons == ServiceButtons::Screens)
        if (auto* l = LSN.get()) l->showAchievementsUI();
}
