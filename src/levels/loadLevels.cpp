/*
 * Gives the shared level loader the breakfast bar's scene names, statics, requirement table and
 * level data. fillLevel turns a table row into manager's figures and two shuffled lists,
 * custOrderNO and itemsArray. startPlay then starts the clock at once for the tutorial, or through
 * shutter_open, which starts it after the intro. The burn lesson hangs on beforeDecision, with
 * temp1 holding it to one start until onSceneObjectsFound clears it.
 */
#include "loadLevels.h"

#include <algorithm>
#include <utility>

#include "BreakfastLevelTable.h"
#include "core/NewSoundController.h"
#include "core/ObjectHelpers.h"
#include "core/PrefCodec.h"
#include "core/manager.h"
#include "customers/customerOrder2.h"
#include "customers/customer_generator.h"
#include "customers/onCashClick.h"
#include "menus/level.h"
#include "menus/levelController.h"
#include "menus/levelstardata.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/ui/Button.h"
#include "shops/showLevelPrompt.h"
#include "stations/TutorialPanel.h"

FC_REGISTER_COMPONENT(loadLevels)

bool loadLevels::isLevelComplete = false;
bool loadLevels::isStoreOpenInGamePlay = false;

FC_REGISTER_STATIC(loadLevels, isLevelComplete)
FC_REGISTER_STATIC(loadLevels, isStoreOpenInGamePlay)

namespace {

constexpr const char* kPlayScene = "mode1_new";
constexpr const char* kLevelScreen = "home";
constexpr const char* kShopScene = "store";
constexpr int kLastLevel = levelstardata::kLevelCount;

using fc::GameObject;
using fc::Ref;

void setColliders(const char* objectName, bool enabled) { setColliderOn(GameObject::find(objectName), enabled); }

// The item a level needs before it may be played.
constexpr PlayLevelLoader::Requirement kRequirements[] = {
    {3, "is_redSas_bought", false},  {5, "LemonTeaMachine_quantity", true}, {8, "isCupcakeBought", false},
    {10, "isGujiaBought", false},    {12, "is_yellowSas_bought", false},    {17, "DrinkMachine_quantity", true},
    {21, "isCornBought", false},     {27, "is_greenSas_bought", false},     {34, "isCakeBought", false},
    {42, "isSandwichBought", false},
};

// Corrects the shared static and not just the result, so later readers of selected_level see the
// level that is played: 0 becomes 1, and a number past the end becomes the last level.
int clampedLevel() {
    if (level::selected_level < 1 || level::selected_level > kLastLevel) {
        int clamped = std::clamp(level::selected_level, 1, kLastLevel);
        fc::Log::warning("level " + std::to_string(level::selected_level) + " does not exist; playing level " +
                         std::to_string(clamped));
        level::selected_level = clamped;
    }
    return level::selected_level;
}

}  // namespace

void loadLevels::awake() {
    // startPlay and beforeDecision start these two by name. Registering them ahead of the base
    // awake makes the names known even if play starts from within it.
    registerRoutine("shutter_open", [this] { return shutter_open(); });
    registerRoutine("burn_tut", [this] { return burn_tut(); });
    PlayLevelLoader::awake();
}

PlayLevelLoader::Names loadLevels::names() const {
    return {kPlayScene, kLevelScreen, kShopScene, levelstardata::kUnlockKey, levelstardata::kStarKey, kLastLevel};
}

// These hooks return references to the statics themselves, so a write through them changes the
// breakfast bar's own value.
int& loadLevels::selectedLevel() const { return level::selected_level; }
int& loadLevels::levelCash() const { return onCashClick::currentCashAmount; }
bool& loadLevels::allCustomersDone() const { return customer_generator::allCustomersDone; }

LevelPromptPanel* loadLevels::findPrompt(fc::GameObject& panel) const { return panel.getComponent<showLevelPrompt>(); }

bool loadLevels::requirementMet(int levelNo) const { return requirementIn(kRequirements, levelNo); }

void loadLevels::fillLevel() {
    // In another scene the figures and lists are left as they are.
    if (fc::SceneManager::activeSceneName() != kPlayScene) return;
    // The order matters: dataEntry loads the budgets, SetData expands them into itemsArray, and
    // ShuffleList mixes the result.
    dataEntry();
    SetData();
    ShuffleList();
}

void loadLevels::onSceneObjectsFound() {
    // Lets beforeDecision start the burn lesson again in this scene.
    temp1 = false;
    levelController::mode_no = 1;
}

void loadLevels::startPlay() {
    if (PrefCodec::loadBool("isTutorial")) {
        // The first play starts at once so the tutorial can freeze it on the first customer.
        setColliders("bread_plateGenerator", false);
        // With their colliders off these stations take no taps; burn_tut is the place here that
        // switches bread_Generator on again.
        setColliders("bread_Generator", false);
        setColliders("tea_place1", false);
        fc::setActive(pauseButton_, false);
        fc::setActive(shutter, false);
        startRoutine("timer");
    } else {
        fc::setActive(shutter, true);
        startRoutine("shutter_open");
    }
}

void loadLevels::beforeDecision() {
    // The preference can stay true over many steps. Without temp1 each of them would start another
    // burn_tut.
    if (isBurnTutorial_.get() && !temp1) {
        temp1 = true;
        setColliders("bread_plateGenerator", false);
        startRoutine("burn_tut");
    }
}

void loadLevels::onUnlocksRead(const std::vector<int>& unlocks) { levelstardata::Level_no_array = unlocks; }
void loadLevels::onStarsKept(const std::vector<int>& stars) { levelstardata::Level_star_array = stars; }
void loadLevels::reloadPlayScene() { fc::SceneManager::reloadScene(); }

// ---- level table ----------------------------------------------------------------------------------

void loadLevels::initial_itemsValue() {
    for (int code = 0; code < customerOrder2::kItemCodes; ++code) *customerOrder2::budgetOf(code) = 0;
}

void loadLevels::dataEntry() {
    initial_itemsValue();
    const int levelNo = clampedLevel();
    // clampedLevel keeps the index between 0 and kLastLevel - 1, so the table needs a row for each
    // level up to kLastLevel.
    const BreakfastLevelRow& row = kBreakfastLevels[levelNo - 1];
    manager::levelTarget = row.target;
    manager::levelTimeMint = row.minutes;
    manager::levelTimeSec = row.seconds;
    manager::totalCustomers = row.customers;
    customerOrder2::customerWithOrder1 = row.withOrder[0];
    customerOrder2::customerWithOrder2 = row.withOrder[1];
    customerOrder2::customerWithOrder3 = row.withOrder[2];
    for (int code = 0; code < customerOrder2::kItemCodes; ++code) *customerOrder2::budgetOf(code) = row.budget[code];

    // The target is w percent of the level's maximum money. At level 10 w is 60, so a target of
    // 300 gives 300 * 100 / 60 = 500. Multiplying first keeps the integer division from dropping
    // more than the last fraction.
    const int w = levelNo <= 5 ? 50 : levelNo <= 35 ? 60 : 70;
    manager::levelMaximumMoney = manager::levelTarget * 100 / w;

    // Brings the seconds below 60: a row of 1 min 90 s is 150 seconds and becomes 2 and 30.
    const int t = manager::levelTimeMint * 60 + manager::levelTimeSec;
    manager::levelTimeMint = t / 60;
    manager::levelTimeSec = t % 60;

    arrangeCustomerOrderNo();
}

void loadLevels::arrangeCustomerOrderNo() {
    // Entries are one lower than the number in the field's name: 0, 1 and 2, where the cupcake
    // shop's list holds 1 and 2. The counts must not be negative, because insert takes them as an
    // unsigned length.
    custOrderNO.insert(custOrderNO.end(), customerOrder2::customerWithOrder1, 0);
    custOrderNO.insert(custOrderNO.end(), customerOrder2::customerWithOrder2, 1);
    custOrderNO.insert(custOrderNO.end(), customerOrder2::customerWithOrder3, 2);
    const int n = static_cast<int>(custOrderNO.size());
    // Each position swaps with one drawn from itself to the end, so places already drawn are not
    // touched again.
    for (int i = 0; i < n - 1; ++i) std::swap(custOrderNO[i], custOrderNO[fc::Random::range(i, n)]);
}

void loadLevels::SetData() {
    // A budget of 2 for code 0 and 1 for code 3 appends 0, 0, 3; a budget of 0 adds nothing.
    for (int code = 0; code < customerOrder2::kItemCodes; ++code)
        itemsArray.insert(itemsArray.end(), *customerOrder2::budgetOf(code), code);
}

void loadLevels::ShuffleList() {
    const int n = static_cast<int>(itemsArray.size());
    // Same draw as in arrangeCustomerOrderNo; the last pass can pick only its own place and
    // changes nothing.
    for (int i = 0; i < n; ++i) {
        const int kept = itemsArray[i];
        const int r = fc::Random::range(i, n);
        itemsArray[i] = itemsArray[r];
        itemsArray[r] = kept;
    }
}

// ---- intro and the burn lesson ----------------------------------------------------------------

fc::Routine loadLevels::shutter_open() {
    // The in-game panel stays hidden for the two seconds of the intro.
    fc::setActive(inGamePanel_, false);
    co_await fc::Wait::seconds(1);
    // Without a shutter, or without its animator or tween, the waits still run and the level still
    // starts.
    if (auto* s = shutter.get()) {
        if (auto* anim = s->getComponent<fc::Animator>()) anim->setEnabled(true);
        // It rolls up out of the picture over the second its sound lasts.
        if (auto* roll = s->getComponent<fc::Tween>()) roll->play();
    }
    NewSoundController::Static->Play_shutter_open();
    co_await fc::Wait::seconds(1);
    fc::setActive(shutter, false);
    fc::setActive(inGamePanel_, true);
    // Started last, so the intro takes nothing off the level's time.
    startRoutine("timer");
}

fc::Routine loadLevels::burn_tut() {
    co_await fc::Wait::seconds(1.5);
    // Freezes play before the panel shows. The flag is still set when this routine ends.
    isStoreOpenInGamePlay = true;
    TutorialPanel::show("tut_burn_tapPlate");
    // Leaves bread_Generator open to taps and bread_plateGenerator closed for the step being
    // taught.
    setColliders("bread_plateGenerator", false);
    setColliders("bread_Generator", true);
}
