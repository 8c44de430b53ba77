#include "loadLevels.h"

#include <algorithm>
#include <utility>

#include "BreakfastLevelTable.h"
#include "LevelLoop.h"
#include "LevelProgress.h"
#include "core/NewSoundController.h"
#include "core/PrefCodec.h"
#include "core/manager.h"
#include "customers/customerOrder2.h"
#include "customers/customer_generator.h"
#include "customers/onCashClick.h"
#include "menus/level.h"
#include "menus/levelController.h"
#include "menus/levelstardata.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AdEngine.h"
#include "services/Billing_New.h"
#include "services/LeaderboardScript_New.h"
#include "shops/showLevelPrompt.h"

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

void setText(GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* l = o->getComponent<fc::Label>()) l->text = text;
}
void setText(const Ref<GameObject>& o, const std::string& text) { setText(o.get(), text); }

GameObject* childOf(const Ref<GameObject>& o, const char* path) { return o ? o->child(path) : nullptr; }

void setColliders(GameObject* o, bool enabled) {
    if (!o) return;
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<fc::Collider2D*>(c.get())) col->setEnabled(enabled);
}
void setColliders(const char* objectName, bool enabled) { setColliders(GameObject::find(objectName), enabled); }

// The item a level needs before it may be played; levels not listed need none.
struct Requirement {
    int levelNo;
    const char* key;
    bool isCount;  // an int count that must be at least 1, else a bought flag
};
constexpr Requirement kRequirements[] = {
    {3, "is_redSas_bought", false},  {5, "LemonTeaMachine_quantity", true}, {8, "isCupcakeBought", false},
    {10, "isGujiaBought", false},    {12, "is_yellowSas_bought", false},    {17, "DrinkMachine_quantity", true},
    {21, "isCornBought", false},     {27, "is_greenSas_bought", false},     {34, "isCakeBought", false},
    {42, "isSandwichBought", false},
};

bool requirementMet(int levelNo) {
    for (const auto& r : kRequirements)
        if (r.levelNo == levelNo) return r.isCount ? fc::Prefs::getInt(r.key) >= 1 : PrefCodec::loadBool(r.key);
    return true;
}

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

float loadLevels::twoStarFill(int levelNo) { return levelNo <= 35 ? 0.7f : 0.8f; }
float loadLevels::threeStarFill(int levelNo) { return levelNo <= 35 ? 0.9f : 0.95f; }

void loadLevels::describe(fc::Fields& f) {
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

void loadLevels::awake() {
    registerRoutine("timer", [this] { return timer(); });
    registerRoutine("shutter_open", [this] { return shutter_open(); });
    registerRoutine("burn_tut", [this] { return burn_tut(); });
    registerRoutine("pauseCoroutine", [this] { return pauseCoroutine(); });
    registerRoutine("resumeCoroutine", [this] { return resumeCoroutine(); });
    registerRoutine("startAdd", [this] { return startAdd(); });
    registerRoutine("homeCoroutine", [this] { return homeCoroutine(); });
    registerRoutine("reloadCoroutine", [this] { return reloadCoroutine(); });
    registerRoutine("levelComplete_routine", [this] { return levelComplete_routine(); });

    findSceneObjects();

    if (fc::SceneManager::activeSceneName() == kPlayScene) {
        dataEntry();
        SetData();
        ShuffleList();
    }
    showLevelStart();

    if (PrefCodec::loadBool("isTutorial")) {
        // The first play starts at once so the tutorial can freeze it on the first customer.
        setColliders("bread_plateGenerator", false);
        setColliders("bread_Generator", false);
        setColliders("tea_place1", false);
        fc::setActive(pauseButton_, false);
        fc::setActive(shutter, false);
        startRoutine("timer");
    } else {
        fc::setActive(shutter, true);
        startRoutine("shutter_open");
    }
    Billing_New::bannerhideAds();
}

void loadLevels::findSceneObjects() {
    if (GameObject* panel = GameObject::find("level_buy_panel"))
        levelPrompt_ = panel->getComponentRef<showLevelPrompt>();
    leaderboard_ = LeaderboardScript_New::onEngine();
    if (!fc::Prefs::hasKey("HighScore")) fc::Prefs::setInt("HighScore", 0);
    inGamePanel_ = GameObject::findRef("InGamePanel");
    barFill_ = GameObject::findRef("BarFill");
    temp1 = false;

    levelController::mode_no = 1;
    isStoreOpenInGamePlay = false;
    isLevelComplete = false;
    pauseButton_ = GameObject::findRef("pause_btn");
    fc::setActive(pauseButton_, true);
    tym_mint = tym_sec = 0;
    manager::isTimeOut = false;
    blk_bg_ = GameObject::findRef("blk_bg");
    fc::setActive(blk_bg_, false);

    remaingCustomer_ = GameObject::findRef("remaingCustomer");
    windowCompleted_ = GameObject::findRef("Window-Completed");
    windowFailed_ = GameObject::findRef("Window-Failed");
    windowPaused_ = GameObject::findRef("Window-Paused");
    mint_ = GameObject::findRef("mint");
    sec_ = GameObject::findRef("sec");
    totalCashLabel_ = GameObject::findRef("cash_img_total/total_cash");
    currentCash_ = GameObject::findRef("current_cash");
    levelTarget_ = GameObject::findRef("level_target");
    for (const char* star : {"prompt/star1", "prompt/star2", "prompt/star3"})
        fc::setActive(childOf(windowCompleted_, star), false);
    fc::setActive(windowCompleted_, false);
    fc::setActive(windowFailed_, false);
    fc::setActive(windowPaused_, false);
    fc::setActive(inGamePanel_, true);
}

void loadLevels::showLevelStart() {
    setText(remaingCustomer_, std::to_string(manager::totalCustomers));
    onCashClick::currentCashAmount = 0;
    setText(currentCash_, "0");
    setText(levelTarget_,
            "Level " + std::to_string(level::selected_level) + "  Target " + std::to_string(manager::levelTarget));

    tym_mint = manager::levelTimeMint;
    tym_sec = manager::levelTimeSec;
    setText(mint_, "0" + std::to_string(tym_mint));
    setText(sec_, std::to_string(tym_sec));

    manager::totalCash = fc::Prefs::getInt("Total_Cash", manager::totalCash);
    setText(totalCashLabel_, std::to_string(manager::totalCash));

    // The bar's marks sit where the target is: fill 0.5, 0.6 or 0.7 by level band.
    const int levelNo = level::selected_level;
    fc::setActive(childOf(inGamePanel_, "cash_img_current/BarFill/star1"), levelNo <= 5);
    if (levelNo > 5)
        fc::setActive(
            childOf(inGamePanel_, levelNo <= 35 ? "cash_img_current/BarFill/star2" : "cash_img_current/BarFill/star3"),
            true);
}

// ---- level table ----------------------------------------------------------------------------------

void loadLevels::initial_itemsValue() {
    for (int code = 0; code < customerOrder2::kItemCodes; ++code) *customerOrder2::budgetOf(code) = 0;
}

void loadLevels::dataEntry() {
    initial_itemsValue();
    const int levelNo = clampedLevel();
    const BreakfastLevelRow& row = kBreakfastLevels[levelNo - 1];
    manager::levelTarget = row.target;
    manager::levelTimeMint = row.minutes;
    manager::levelTimeSec = row.seconds;
    manager::totalCustomers = row.customers;
    customerOrder2::customerWithOrder1 = row.withOrder[0];
    customerOrder2::customerWithOrder2 = row.withOrder[1];
    customerOrder2::customerWithOrder3 = row.withOrder[2];
    for (int code = 0; code < customerOrder2::kItemCodes; ++code) *customerOrder2::budgetOf(code) = row.budget[code];

    const int w = levelNo <= 5 ? 50 : levelNo <= 35 ? 60 : 70;
    manager::levelMaximumMoney = manager::levelTarget * 100 / w;

    const int t = manager::levelTimeMint * 60 + manager::levelTimeSec;
    manager::levelTimeMint = t / 60;
    manager::levelTimeSec = t % 60;

    arrangeCustomerOrderNo();
}

void loadLevels::arrangeCustomerOrderNo() {
    custOrderNO.insert(custOrderNO.end(), customerOrder2::customerWithOrder1, 0);
    custOrderNO.insert(custOrderNO.end(), customerOrder2::customerWithOrder2, 1);
    custOrderNO.insert(custOrderNO.end(), customerOrder2::customerWithOrder3, 2);
    const int n = static_cast<int>(custOrderNO.size());
    for (int i = 0; i < n - 1; ++i) std::swap(custOrderNO[i], custOrderNO[fc::Random::range(i, n)]);
}

void loadLevels::SetData() {
    for (int code = 0; code < customerOrder2::kItemCodes; ++code)
        itemsArray.insert(itemsArray.end(), *customerOrder2::budgetOf(code), code);
}

void loadLevels::ShuffleList() {
    const int n = static_cast<int>(itemsArray.size());
    for (int i = 0; i < n; ++i) {
        const int kept = itemsArray[i];
        const int r = fc::Random::range(i, n);
        itemsArray[i] = itemsArray[r];
        itemsArray[r] = kept;
    }
}

// ---- clock and intro ------------------------------------------------------------------------------

fc::Routine loadLevels::timer() {
    co_await fc::Wait::seconds(1);
    switch (LevelLoop::clockTick(tym_mint, tym_sec, isStoreOpenInGamePlay, mint_.get(), sec_.get())) {
        case LevelLoop::Tick::Again:
            startRoutine("timer");
            break;
        case LevelLoop::Tick::TimeOut:
            manager::isTimeOut = true;
            stopRoutine("timer");
            break;
        case LevelLoop::Tick::Stopped:
            break;
    }
}

fc::Routine loadLevels::shutter_open() {
    fc::setActive(inGamePanel_, false);
    co_await fc::Wait::seconds(1);
    if (auto* s = shutter.get())
        if (auto* anim = s->getComponent<fc::Animator>()) anim->setEnabled(true);
    NewSoundController::Static->Play_shutter_open();
    co_await fc::Wait::seconds(1);
    fc::setActive(shutter, false);
    fc::setActive(inGamePanel_, true);
    startRoutine("timer");
}

fc::Routine loadLevels::burn_tut() {
    co_await fc::Wait::seconds(1.5);
    isStoreOpenInGamePlay = true;
    if (GameObject* panel = GameObject::find("Panel_tutorial")) fc::setActive(panel->child("tut_burn_tapPlate"), true);
    setColliders("bread_plateGenerator", false);
    setColliders("bread_Generator", true);
}

// ---- per frame: burn tutorial and the decision --------------------------------------------------

void loadLevels::update() {
    if (PrefCodec::loadBool("isBurnTutorial") && !temp1) {
        temp1 = true;
        setColliders("bread_plateGenerator", false);
        startRoutine("burn_tut");
    }

    if (isLevelComplete) return;
    if (!manager::isTimeOut && !customer_generator::allCustomersDone) return;
    fc::setActive(windowPaused_, false);
    fc::Time::setTimeScale(1);
    // Notes still on the counter are part of the level cash; the test repeats until they are collected.
    if (GameObject::findWithTag("cash")) return;

    if (onCashClick::currentCashAmount >= manager::levelTarget)
        levelWon();
    else
        levelFailed();
}

// A pause pressed just before the decision must not freeze the result or leave the sound off.
void loadLevels::endPause() {
    stopRoutine("pauseCoroutine");
    stopRoutine("resumeCoroutine");
    fc::Audio::setListenerVolume(1);
}

// Every button that leaves the pause: a freeze still pending from a pause pressed within the last 0.4 s
// would otherwise stop the button's own wait, or carry time scale 0 into the next scene.
void loadLevels::leavePause() {
    stopRoutine("pauseCoroutine");
    LevelLoop::resumePlay();
}

void loadLevels::levelWon() {
    const int levelNo = level::selected_level;
    const int cash = onCashClick::currentCashAmount;
    stopRoutine("timer");
    isLevelComplete = true;
    manager::isTimeOut = false;
    customer_generator::allCustomersDone = false;
    endPause();
    fc::setActive(blk_bg_, true);
    NewSoundController::Static->Play_levelComplete();
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " won: cash " + std::to_string(cash) + ", target " +
                            std::to_string(manager::levelTarget));
    startRoutine("levelComplete_routine");
    if (levelNo < kLastLevel)
        levelstardata::Level_no_array = LevelProgress::unlockNext(levelstardata::kUnlockKey, kLastLevel, levelNo);

    const int highScore = fc::Prefs::getInt("HighScore") + cash;
    fc::Prefs::setInt("HighScore", highScore);
    if (auto* lsn = leaderboard_.get()) lsn->submitScore(highScore);
}

void loadLevels::levelFailed() {
    const int levelNo = level::selected_level;
    isLevelComplete = true;
    stopRoutine("timer");
    manager::isTimeOut = false;
    customer_generator::allCustomersDone = false;
    endPause();
    fc::setActive(PuddingBtn, false);
    fc::setActive(PuddingBuy_inGame, false);
    fc::setActive(windowPaused_, false);
    fc::setActive(pauseButton_, false);
    fc::setActive(blk_bg_, true);
    fc::setActive(GameObject::find("level_1"), false);
    NewSoundController::Static->Play_levelfail();
    fc::setActive(windowFailed_, true);
    setText(childOf(windowFailed_, "prompt/level_no"), "Level " + std::to_string(levelNo));
    setText(childOf(windowFailed_, "prompt/TargetValue"), std::to_string(manager::levelTarget));
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " failed: cash " +
                            std::to_string(onCashClick::currentCashAmount) + ", target " +
                            std::to_string(manager::levelTarget));
    Billing_New::bannerShowAds();
    startRoutine("startAdd");
}

// ---- result ---------------------------------------------------------------------------------------

float loadLevels::barFillAmount() const {
    auto* img = barFill_ ? barFill_->getComponent<fc::Image>() : nullptr;
    return img ? img->fillAmount : 0.0f;
}

void loadLevels::setResultButtonsLive(bool live) {
    for (const char* path : {"prompt/replay", "prompt/home", "prompt/next"}) {
        GameObject* b = childOf(windowCompleted_, path);
        if (!b) continue;
        if (auto* button = b->getComponent<fc::Button>()) button->interactable = live;
        setColliders(b, live);
    }
}

fc::Routine loadLevels::levelComplete_routine() {
    const int levelNo = level::selected_level;
    Billing_New::bannerShowAds();
    fc::setActive(GameObject::find("level_1"), false);
    fc::setActive(windowPaused_, false);
    fc::setActive(PuddingBtn, false);
    fc::setActive(PuddingBuy_inGame, false);
    fc::setActive(pauseButton_, false);
    fc::Time::setTimeScale(1);
    fc::setActive(windowCompleted_, true);
    setText(childOf(windowCompleted_, "prompt/level_no"), std::to_string(levelNo));
    setText(childOf(windowCompleted_, "prompt/YourscoreValue"), std::to_string(onCashClick::currentCashAmount));
    setResultButtonsLive(false);
    if (levelNo == kLastLevel) {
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
    LevelProgress::countWin(levelNo, onCashClick::currentCashAmount, manager::levelMaximumMoney, leaderboard_.get());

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

    manager::totalCash = fc::Prefs::getInt("Total_Cash", manager::totalCash);
    co_await fc::Wait::seconds(0.1);

    levelstardata::Level_star_array =
        LevelProgress::keepBestStars(levelstardata::kStarKey, kLastLevel, levelNo, currentLevelStar);
    fc::Engine::get().trace("level " + std::to_string(levelNo) + " stars " + std::to_string(currentLevelStar));
    setResultButtonsLive(true);
    startRoutine("startAdd");
}

fc::Routine loadLevels::startAdd() {
    co_await fc::Wait::seconds(0.5);
    AdEngine::_instance->fullAd();
}

// ---- buttons --------------------------------------------------------------------------------------

void loadLevels::pause_btn() {
    NewSoundController::Static->Play_popUpin();
    fc::setActive(childOf(windowPaused_, "black"), true);
    startRoutine("pauseCoroutine");
}

fc::Routine loadLevels::pauseCoroutine() {
    co_await fc::Wait::seconds(0);
    LevelLoop::showPausePrompt(windowPaused_.get(), pauseButton_.get(), blk_bg_.get(), level::selected_level,
                               manager::levelTarget);
    co_await fc::Wait::seconds(0.4);
    fc::Time::setTimeScale(0);
    Billing_New::bannerShowAds();
}

void loadLevels::resume_btn() {
    fc::setActive(childOf(windowPaused_, "black"), false);
    leavePause();
    NewSoundController::Static->Play_popUpclose();
    startRoutine("resumeCoroutine");
    fc::setActive(blk_bg_, false);
}

fc::Routine loadLevels::resumeCoroutine() {
    co_await fc::Wait::seconds(0.1);
    if (!isLevelComplete) fc::setActive(pauseButton_, true);
    fc::setActive(windowPaused_, false);
    fc::Time::setTimeScale(1);
    Billing_New::bannerhideAds();
}

int loadLevels::levelNoOnResult() const {
    return LevelLoop::levelOnResult(windowCompleted_.get(), level::selected_level);
}

void loadLevels::reloadBtn() {
    leavePause();
    if (windowCompleted_ && windowCompleted_->activeInHierarchy()) level::selected_level = levelNoOnResult();
    NewSoundController::Static->Play_btnclick();
    startRoutine("reloadCoroutine");
}

fc::Routine loadLevels::reloadCoroutine() {
    co_await fc::Wait::seconds(0.5);
    fc::SceneManager::reloadScene();
}

void loadLevels::nextBtn() {
    leavePause();
    NewSoundController::Static->Play_btnclick();
    levelstardata::Level_no_array =
        levelstardata::loadPadded(levelstardata::kUnlockKey, levelstardata::kLevelCount, true);
    level::selected_level = levelNoOnResult() + 1;
    chkLevel();
}

void loadLevels::chkLevel() {
    levelstardata::Level_no_array =
        levelstardata::loadPadded(levelstardata::kUnlockKey, levelstardata::kLevelCount, true);
    const int levelNo = level::selected_level;
    if (levelstardata::at(levelstardata::Level_no_array, levelNo - 1) == 0) return;
    if (requirementMet(levelNo)) {
        fc::SceneManager::loadScene(kPlayScene);
        return;
    }
    NewSoundController::Static->Play_popUpin();
    if (auto* prompt = levelPrompt_.get()) {
        prompt->prompt_no = levelNo;
        prompt->is_show_levelprompt = true;
    }
}

void loadLevels::homeBtn() {
    leavePause();
    NewSoundController::Static->Play_btnclick();
    startRoutine("homeCoroutine");
}

fc::Routine loadLevels::homeCoroutine() {
    co_await fc::Wait::seconds(0.4);
    fc::SceneManager::loadScene(kLevelScreen);
}

void loadLevels::home_btn_prompt() {
    // Also from the pause prompt: the time scale outlives the scene, and the level screen must not start frozen.
    leavePause();
    fc::SceneManager::loadScene(kLevelScreen);
}

void loadLevels::store_btn() { fc::SceneManager::loadScene(kShopScene); }
