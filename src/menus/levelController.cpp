/*
 * Drives a three-mode level chooser. start loads the unlock flags and stars from the preferences,
 * dresses the buttons, totals the stars and then decides which modes to offer. A level click goes
 * through pressedOpenLevel, in modes 1 and 2 through showTutorial, and then shows the loading page
 * while a delayed routine loads the play scene. update picks up unlock requests left in the
 * preferences. The unlock and star arrays are static and hold kLevels elements, which the indexing
 * relies on.
 */
#include "levelController.h"

#include <charconv>

#include "ButtonMessage.h"
#include "MenuObjects.h"
#include "core/PrefCodec.h"
#include "core/SoundController.h"
#include "core/manager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AdEngine.h"

FC_REGISTER_COMPONENT(levelController)

using namespace MenuObjects;

namespace {

using fc::GameObject;
using fc::Ref;

// The default for a mode without stored flags: level 1 open, the other 29 locked.
std::vector<bool> firstOpen() {
    std::vector<bool> a(levelController::kLevels, false);
    a[0] = true;
    return a;
}

// One row per level that has a tutorial panel: the panel shows while the preference named by flag
// is true.
struct Tutorial {
    int mode;
    int levelNo;
    const char* flag;
    const char* panel;
};

// Rows are matched by mode and levelNo alone. The strings are lookup keys for a preference and a
// child object, so their spelling must stay as stored, even where the names look uneven.
constexpr Tutorial kTutorials[] = {
    {1, 2, "level_2_butterTut", "level_2_butter_tut"},     {1, 6, "level_6_jamTut", "level_6_jam_tut"},
    {1, 8, "level_8_PuddingTut", "level_8_puding_tut"},    {1, 11, "level_11_CakeTut", "level_11_cake_tut"},
    {1, 16, "level_16_SaladTut", "level_16_cake_tut"},     {1, 21, "level_21_CookieTut", "level_21_cake_tut"},
    {2, 2, "level_2_SausageTut", "level_2_sausage_tut"},   {2, 5, "level_5_VegTut", "level_5_vegitable_tut"},
    {2, 7, "level_7_MuffinTut", "level_7_muffin_tut"},     {2, 10, "level_10_CupCakeTut", "level_10_cupcake_tut"},
    {2, 13, "level_13_cokieTut", "level_13_donuts_tut"},   {2, 17, "level_17_ketchupTut", "level_17_ketchup_tut"},
    {2, 22, "level_22_boiledEggTut", "level_22_eggs_tut"},
};

// Preferences win over the array passed in; without a stored key the array itself is written out
// as the first value.
void loadOrSeed(const char* key, std::vector<bool>& open) {
    if (fc::Prefs::hasKey(key)) {
        std::vector<bool> stored = PrefCodec::loadBoolArray(key);
        // Forces exactly 30 elements: a stored array of 12 gains 18 locked levels, and a longer
        // one is cut. Later code indexes up to 29 without checking the size.
        stored.resize(levelController::kLevels, false);
        open = stored;
    } else {
        PrefCodec::storeBoolArray(key, open);
    }
}

// Same rule for stars, where missing levels count as 0.
void loadOrSeed(const char* key, std::vector<int>& stars) {
    if (fc::Prefs::hasKey(key)) {
        std::vector<int> stored = PrefCodec::loadIntArray(key);
        stored.resize(levelController::kLevels, 0);
        stars = stored;
    } else {
        PrefCodec::storeIntArray(key, stars);
    }
}

}  // namespace

std::vector<bool> levelController::isUnlockMode1 = firstOpen();
std::vector<bool> levelController::isUnlockMode2 = firstOpen();
std::vector<bool> levelController::isUnlockMode3 = firstOpen();
std::vector<int> levelController::starM1(levelController::kLevels, 0);
std::vector<int> levelController::starM2(levelController::kLevels, 0);
std::vector<int> levelController::starM3(levelController::kLevels, 0);
int levelController::currentLevel = 0;
bool levelController::isLevelBtnPressed = false;
int levelController::mode_no = 0;
int levelController::label_count = 1;

FC_REGISTER_STATIC(levelController, mode_no)
FC_REGISTER_STATIC(levelController, currentLevel)
FC_REGISTER_STATIC(levelController, isLevelBtnPressed)
FC_REGISTER_STATIC(levelController, label_count)

void levelController::describe(fc::Fields& f) {
    f.field("levelBtnMode1", levelBtnMode1);
    f.field("levelBtnMode2", levelBtnMode2);
    f.field("levelBtnMode3", levelBtnMode3);
    f.field("mode2_openImg", mode2_openImg);
    f.field("mode2_closeImg", mode2_closeImg);
    f.field("mode3_openImg", mode3_openImg);
    f.field("mode3_closeImg", mode3_closeImg);
    f.method("OnMode1_LevelBtnClick", [this] { OnMode1_LevelBtnClick(); });
    f.method("OnMode2_LevelBtnClick", [this] { OnMode2_LevelBtnClick(); });
    f.method("OnMode3_LevelBtnClick", [this] { OnMode3_LevelBtnClick(); });
}

void levelController::awake() {
    // The click handlers start these routines by name, so each string must match the one passed to
    // startRoutine.
    registerRoutine("load_level_mode1", [this] { return load_level_mode1(); });
    registerRoutine("load_level_mode2", [this] { return load_level_mode2(); });
    registerRoutine("load_level_mode3", [this] { return load_level_mode3(); });
}

void levelController::start() {
    Loading_animation_pg = GameObject::findRef("Loading_animation_pg");
    fc::setActive(Loading_animation_pg, false);
    // Chosen once per start; showLoadingPage builds a child name from it, so 3 gives
    // "Labels/Label_3".
    label_count = fc::Random::range(1, 7);
    // The arrays are static and outlive the scene, so they return to their defaults before
    // loading; otherwise a missing key would be seeded with values from an earlier visit.
    isUnlockMode1 = firstOpen();
    isUnlockMode2 = firstOpen();
    isUnlockMode3 = firstOpen();
    // showStars adds to these totals rather than setting them, so they have to start at 0.
    totalStarsMode1 = totalStarsMode2 = totalStarsMode3 = 0;
    mode_no = 0;
    isLevelBtnPressed = false;
    modeBtn2 = GameObject::findRef("mode2");
    modeBtn3 = GameObject::findRef("mode3");

    loadOrSeed("isLevelUnockMode1", isUnlockMode1);
    loadOrSeed("isLevelUnockMode2", isUnlockMode2);
    loadOrSeed("isLevelUnockMode3", isUnlockMode3);
    loadOrSeed("NoOfStars_1", starM1);
    loadOrSeed("NoOfStars_2", starM2);
    loadOrSeed("NoOfStars_3", starM3);

    showLevels(levelBtnMode1, isUnlockMode1);
    showLevels(levelBtnMode2, isUnlockMode2);
    showLevels(levelBtnMode3, isUnlockMode3);
    // The star totals must reach the preferences before offerModes below, which reads them from
    // there and not from the members.
    m1 = showStars(levelBtnMode1, starM1, "mode1_star", totalStarsMode1, manager::mode1_star);
    m2 = showStars(levelBtnMode2, starM2, "mode2_star", totalStarsMode2, manager::mode2_star);
    m3 = showStars(levelBtnMode3, starM3, "mode3_star", totalStarsMode3, manager::mode3_star);
    offerModes();
}

void levelController::showLevels(const std::vector<Ref<GameObject>>& buttons, const std::vector<bool>& open) {
    // Stops at the shorter of 30 and the button list, so a scene with fewer buttons is accepted.
    for (int i = 0; i < kLevels && i < static_cast<int>(buttons.size()); ++i) {
        GameObject* btn = buttons[i].get();
        if (!btn) continue;
        GameObject* lockedLayer = btn->child("lockedLayer");
        setTouch(btn, open[i]);
        fc::setActive(lockedLayer, !open[i]);
        // The layer covers a locked button but takes no touches itself, whether the level is open
        // or not.
        setTouch(lockedLayer, false);
    }
}

// Two stars show the first and the third picture, as the art was drawn.
int levelController::showStars(const std::vector<Ref<GameObject>>& buttons, const std::vector<int>& stars,
                               const char* totalKey, int& total, int& managerTotal) {
    // Returns the number of levels walked, which is always kLevels, and not the number of stars.
    int i = 0;
    for (; i < kLevels; ++i) {
        const int s = stars[i];
        if (GameObject* btn = i < static_cast<int>(buttons.size()) ? buttons[i].get() : nullptr) {
            fc::setActive(btn->child("Star1/Star1"), s >= 1 && s <= 3);
            fc::setActive(btn->child("Star2/Star2"), s == 3);
            fc::setActive(btn->child("Star3/Star3"), s == 2 || s == 3);
        }
        // Added outside the button check, so a level without a button still counts. Stars of 3, 2
        // and 1 add up to 6.
        total += s;
    }
    // The stored total only rises. With 40 stored, a sum of 38 changes neither the preference nor
    // the manager's value, while 42 updates both.
    if (fc::Prefs::getInt(totalKey) < total) {
        managerTotal = total;
        fc::Prefs::setInt(totalKey, total);
    }
    return i;
}

// Mode 2 is offered from 65 stars in mode 1, and mode 3 from 150 in modes 1 and 2 together: 80 and
// 70 are just enough. Once a mode's unlock flag is stored, the stars no longer matter and its open
// picture is shown.
void levelController::offerModes() {
    const int mode1 = fc::Prefs::getInt("mode1_star");
    const int mode12 = mode1 + fc::Prefs::getInt("mode2_star");
    const bool taken2 = PrefCodec::loadBool("isMode2Unlock");
    const bool taken3 = PrefCodec::loadBool("isMode3Unlock");
    if (!taken2) {
        setSprite(modeBtn2, mode1 > 64 ? mode2_openImg : mode2_closeImg);
        fc::setActive(modeBtn2 ? modeBtn2->child("forSale") : nullptr, mode1 > 64);
    }
    if (!taken3) {
        setSprite(modeBtn3, mode12 >= 150 ? mode3_openImg : mode3_closeImg);
        fc::setActive(modeBtn3 ? modeBtn3->child("forSale") : nullptr, mode12 >= 150);
    }
    if (taken2) setSprite(modeBtn2, mode2_openImg);
    if (taken3) setSprite(modeBtn3, mode3_openImg);
}

// Polled on each update, so a request written while the chooser is on screen takes effect without
// a restart of the scene.
void levelController::update() {
    takeUpRequest("Mode_2_Open", manager::isMode2Unlock, "isMode2Unlock", modeBtn2, mode2_openImg);
    takeUpRequest("Mode_3_Open", manager::isMode3Unlock, "isMode3Unlock", modeBtn3, mode3_openImg);
}

void levelController::takeUpRequest(const char* requestKey, bool& managerFlag, const char* flagKey,
                                    const Ref<GameObject>& btn, const std::string& openSprite) {
    if (fc::Prefs::getInt(requestKey) != 1) return;
    managerFlag = true;
    PrefCodec::storeBool(flagKey, true);
    setSprite(btn, openSprite);
    // Deleting the key makes the request one-shot; if it stayed at 1, the flag would be stored
    // again on each update.
    fc::Prefs::deleteKey(requestKey);
}

int levelController::pressedOpenLevel(const std::vector<bool>& open) {
    const std::string& name = ButtonMessage::BtnName;
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name has to be a number: "12" gives 12, while "12a", an empty name or a number too
    // large for int gives 0.
    currentLevel = ec == std::errc() && end == name.data() + name.size() ? n : 0;
    // The range test comes first because it guards the array index. currentLevel keeps the parsed
    // number even when the level is locked and 0 is returned.
    if (currentLevel < 1 || currentLevel > kLevels || !open[currentLevel - 1]) return 0;
    return currentLevel;
}

bool levelController::showTutorial(int mode, int levelNo, const char* panelName, Ref<GameObject>& panel) {
    for (const Tutorial& t : kTutorials) {
        // A row whose flag is false is passed over, so the function ends in false and the level
        // loads normally.
        if (t.mode != mode || t.levelNo != levelNo || !PrefCodec::loadBool(t.flag)) continue;
        panel = GameObject::findRef(panelName);
        GameObject* p = panel.get();
        // True tells the click handler to stop, and that also holds when the panel cannot be
        // found.
        if (!p) return true;
        if (auto* a = p->child("store_btn") ? p->child("store_btn")->getComponent<fc::Animator>() : nullptr)
            a->setEnabled(true);
        fc::setActive(p->child(std::string("Window Panel/") + t.panel), true);
        return true;
    }
    return false;
}

void levelController::showLoadingPage() {
    fc::setActive(Loading_animation_pg, true);
    if (GameObject* page = Loading_animation_pg.get())
        fc::setActive(page->child("Labels/Label_" + std::to_string(label_count)), true);
}

void levelController::OnMode1_LevelBtnClick() {
    SoundController::Static->Play_btnSound();
    const int levelNo = pressedOpenLevel(isUnlockMode1);
    // Both early exits come before the ads are hidden and the mode is set, so a locked level or a
    // tutorial leaves that state untouched.
    if (levelNo == 0 || showTutorial(1, levelNo, "mode1_panel", mode1_panel)) return;
    AdEngine::_instance->Hide_Ads();
    isLevelBtnPressed = true;
    mode_no = 1;
    showLoadingPage();
    startRoutine("load_level_mode1");
}

void levelController::OnMode2_LevelBtnClick() {
    SoundController::Static->Play_btnSound();
    const int levelNo = pressedOpenLevel(isUnlockMode2);
    if (levelNo == 0 || showTutorial(2, levelNo, "mode2_panel", mode2_panel)) return;
    AdEngine::_instance->Hide_Ads();
    showLoadingPage();
    isLevelBtnPressed = true;
    mode_no = 2;
    startRoutine("load_level_mode2");
}

void levelController::OnMode3_LevelBtnClick() {
    // kTutorials has no rows for mode 3, so only the lock is checked here.
    if (pressedOpenLevel(isUnlockMode3) == 0) return;
    AdEngine::_instance->Hide_Ads();
    showLoadingPage();
    isLevelBtnPressed = true;
    mode_no = 3;
    startRoutine("load_level_mode3");
}

// A play scene that is not there logs its line and leaves the chooser usable, not behind the loading page.
void levelController::loadOrStay(const char* scene) {
    fc::SceneManager::loadScene(scene);
    if (fc::SceneManager::sceneExists(scene)) return;
    // Undoes what the click handler set up before the wait; mode_no and currentLevel keep their
    // values.
    fc::setActive(Loading_animation_pg, false);
    isLevelBtnPressed = false;
}

fc::Routine levelController::load_level_mode1() {
    // The loading page, already shown by the click handler, stays up during this wait: four
    // seconds here, six for modes 2 and 3.
    co_await fc::Wait::seconds(4);
    loadOrStay("mode1_new");
}

fc::Routine levelController::load_level_mode2() {
    co_await fc::Wait::seconds(6);
    loadOrStay("mode2_new");
}

fc::Routine levelController::load_level_mode3() {
    co_await fc::Wait::seconds(6);
    loadOrStay("mode3_new");
}
