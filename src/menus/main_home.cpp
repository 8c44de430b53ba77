/*
 * Runs the restaurant chooser. start adds up the stars of all four restaurants, stores an open
 * flag for each one whose threshold is reached, and shows either the cloud intro or the menu
 * itself. In the intro case start_game1 launches start_gameCo, which plays the animation and then
 * switches to the menu. The open_mode methods go through openRestaurant, which checks the stored
 * flag, remembers the choice and loads the scene. The remaining handlers work the prompts, sound
 * and leaderboard buttons.
 */
#include "main_home.h"

#include "HostBridge.h"
#include "MenuObjects.h"
#include "core/NewSoundController.h"
#include "core/PrefCodec.h"
#include "core/veltramor_engine.h"
#include "engine.h"
#include "levelstardata.h"
#include "levelstardata_cupcake.h"
#include "levelstardata_forth.h"
#include "levelstardata_saladBar.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/Billing_New.h"
#include "services/LeaderboardScript_New.h"

FC_REGISTER_COMPONENT(main_home)

using namespace MenuObjects;

namespace {

constexpr const char* kScene = "main_home";
constexpr const char* kSelectMode = "selectMode";

using fc::GameObject;
using fc::Ref;

// Every star array the chooser adds up; the breakfast bar is always open.
struct StarArray {
    // Links a preference key with the static array that receives its values; copy points at
    // another class's static and is not owned.
    const char* key;
    int levels;
    std::vector<int>* copy;
};

}  // namespace

void main_home::describe(fc::Fields& f) {
    f.field("soundBTN", soundBTN);
    f.field("achievementBTN", achievementBTN);
    f.field("leaderBTN", leaderBTN);
    f.field("mode1_breakfastBtn", mode1_breakfastBtn);
    f.field("mode2_cupcakeBtn", mode2_cupcakeBtn);
    f.field("mode3_saladBtn", mode3_saladBtn);
    f.field("mode4_seaBtn", mode4_seaBtn);
    f.field("prompt_here", prompt_here);
    f.field("privacypolicy_prompt", privacypolicy_prompt);
    f.field("soundOn_img", soundOn_img);
    f.field("soundOff_img", soundOff_img);
    f.field("openImg", openImg);
    f.field("closeImg", closeImg);
    f.field("saladOpenImg", saladOpenImg);
    f.field("saladCloseImg", saladCloseImg);
    f.field("seaOpenImg", seaOpenImg);
    f.field("seaCloseImg", seaCloseImg);
    f.method("open_mode1", [this] { open_mode1(); });
    f.method("open_mode2", [this] { open_mode2(); });
    f.method("open_mode3", [this] { open_mode3(); });
    f.method("open_mode4", [this] { open_mode4(); });
    f.method("soundBtn", [this] { soundBtn(); });
    f.method("leaderBoardShowBtn", [this] { leaderBoardShowBtn(); });
    f.method("showachivement", [this] { showachivement(); });
    f.method("PrivacyPolicy", [this] { PrivacyPolicy(); });
    f.method("pp_back", [this] { pp_back(); });
    f.method("OnYesButtonClick", [this] { OnYesButtonClick(); });
    f.method("OnNoButtonClick", [this] { OnNoButtonClick(); });
    f.methodObject("start_game1", [this](GameObject* g) { start_game1(g); });
    f.methodObject("click_other", [this](GameObject* g) { click_other(g); });
}

void main_home::awake() {
    // start_game1 starts the routine by this name, so both strings must agree.
    registerRoutine("start_gameCo", [this] { return start_gameCo(); });
}

void main_home::start() {
    if (!fc::Prefs::hasKey(kSelectMode)) fc::Prefs::setInt(kSelectMode, 1);
    LSN = LeaderboardScript_New::onEngine();
    initialData = GameObject::findRef("initialData");
    exit_prompt = GameObject::findRef("exit");
    prompt_trans = GameObject::findRef("prompt_trans");
    total_coins = GameObject::findRef("total_coins");
    total_stars = GameObject::findRef("total_stars");

    // A missing array adds nothing and leaves its copy as it was; a short one counts what it holds.
    const StarArray arrays[] = {
        {"Level_star_arrayCupcake", 60, &levelstardata_cupcake::Level_star_arrayCupcake},
        {levelstardata::kStarKey, levelstardata::kLevelCount, &levelstardata::Level_star_array},
        {"Level_star_arraySaladBar", 60, &levelstardata_saladBar::Level_star_arraySaladBar},
        {"Level_star_array_forth", 60, &levelstardata_forth::Level_star_array_forth},
    };
    // The sum has to be complete before the open-status checks further down, because they compare
    // temp_star with their thresholds. Stars from all restaurants count together: 40 and 25 make
    // 65.
    temp_star = 0;
    for (const StarArray& a : arrays) {
        if (!fc::Prefs::hasKey(a.key)) continue;
        *a.copy = levelstardata::loadPadded(a.key, a.levels, false);
        for (int s : *a.copy) temp_star += s;
    }
    setText(total_stars, std::to_string(temp_star));
    setText(total_coins, std::to_string(fc::Prefs::getInt("Total_Cash")));

    fc::setActive(exit_prompt, false);
    fc::setActive(prompt_trans, false);
    TopBar = GameObject::findRef("TopBar");
    fc::setActive(TopBar, false);
    chkCupcake_openStatus();
    chkForthBar_openStatus();

    // Clearing the flag at once limits the intro to one showing per start-up; coming back from a
    // restaurant leads straight to the menu. In the intro branch TopBar stays hidden until
    // start_gameCo ends.
    if (engine::isClouds) {
        engine::isClouds = false;
        fc::setActive(initialData, true);
        showCamera(false);
        setButtonAnimations(false);
    } else {
        showCamera(true);
        setButtonAnimations(true);
        fc::setActive(initialData, false);
        fc::setActive(TopBar, true);
    }
    Billing_New::bannerShowAds();
    chksaladBar_openStatus();

    const int mode = fc::Prefs::getInt(kSelectMode);
    // Exactly one prompt is left on: mode 3 shows Prompt_3 and hides 1, 2 and 4. A stored value
    // outside 1 to 4 leaves the prompts as they were.
    if (mode >= 1 && mode <= 4 && prompt_here)
        for (int m = 1; m <= 4; ++m) fc::setActive(prompt_here->child("Prompt_" + std::to_string(m)), m == mode);
    fc::setActive(privacypolicy_prompt, false);
}

void main_home::update() {
    // The scene name is checked as well, so the key opens the exit prompt only while the chooser
    // is the active scene.
    if (fc::SceneManager::activeSceneName() == kScene && fc::Input::getKeyDown("escape")) {
        fc::setActive(exit_prompt, true);
        fc::setActive(prompt_trans, true);
    }
}

void main_home::chkOpenStatus(const char* flagKey, int threshold, const Ref<GameObject>& btn,
                              const std::string& openSprite, const std::string& closeSprite) {
    // Once open, a restaurant stays open, whatever the stars later add up to.
    if (temp_star >= threshold && !PrefCodec::loadBool(flagKey)) PrefCodec::storeBool(flagKey, true);
    // Reads the flag again instead of comparing stars, so a restaurant opened just above gets its
    // open picture at once, and one opened earlier keeps it with fewer stars.
    setSprite(btn, PrefCodec::loadBool(flagKey) ? openSprite : closeSprite);
}

void main_home::chkCupcake_openStatus() {
    chkOpenStatus("IsCupcakeVorlaOpen", kCupcakeStars, mode2_cupcakeBtn, openImg, closeImg);
}
void main_home::chksaladBar_openStatus() {
    chkOpenStatus("isSaladBarBought", kSaladBarStars, mode3_saladBtn, saladOpenImg, saladCloseImg);
}
void main_home::chkForthBar_openStatus() {
    chkOpenStatus("isForthRestoBought", kForthStars, mode4_seaBtn, seaOpenImg, seaCloseImg);
}

void main_home::openRestaurant(const char* flagKey, int mode, const char* scene) {
    // A null flagKey means there is no lock. A locked restaurant returns before selectMode is
    // written, so the remembered choice stays the last one really opened.
    if (flagKey && !PrefCodec::loadBool(flagKey)) return;
    fc::Prefs::setInt(kSelectMode, mode);
    fc::SceneManager::loadScene(scene);
}

void main_home::open_mode1() { openRestaurant(nullptr, 1, "home"); }
void main_home::open_mode2() { openRestaurant("IsCupcakeVorlaOpen", 2, "home_cupcake"); }
void main_home::open_mode3() { openRestaurant("isSaladBarBought", 3, "levelScreen_saladbar"); }
void main_home::open_mode4() { openRestaurant("isForthRestoBought", 4, "levelScreen_forth"); }

void main_home::OnYesButtonClick() {
    fc::setActive(exit_prompt, false);
    fc::setActive(prompt_trans, false);
    HostBridge::call("exit_Activity");
}

void main_home::OnNoButtonClick() {
    fc::setActive(exit_prompt, false);
    fc::setActive(prompt_trans, false);
}

void main_home::leaderBoardShowBtn() {
    restart(leaderBTN);
    NewSoundController::Static->Play_btnclick();
    // Without the leaderboard object the button still animates and clicks, but nothing opens.
    if (auto* l = LSN.get()) l->showLeaderBoardsUI();
}

void main_home::showachivement() {
    restart(achievementBTN);
    NewSoundController::Static->Play_btnclick();
    if (auto* l = LSN.get()) l->showAchievementsUI();
}

void main_home::soundBtn() {
    restart(soundBTN);
    // The picture follows the value toggleSound returns: true shows soundOn_img, false
    // soundOff_img.
    setSprite(soundBTN, veltramor_engine::toggleSound() ? soundOn_img : soundOff_img);
}

void main_home::PrivacyPolicy() {
    // The exit prompt uses prompt_trans too, so each handler switches it together with its own
    // prompt.
    fc::setActive(prompt_trans, true);
    fc::setActive(privacypolicy_prompt, true);
}

void main_home::pp_back() {
    fc::setActive(prompt_trans, false);
    fc::setActive(privacypolicy_prompt, false);
}

void main_home::start_game1(GameObject* g) {
    fc::setActive(g, false);
    startRoutine("start_gameCo");
}

void main_home::click_other(GameObject* g) {
    GameObject* badge = g ? g->child("cooming") : nullptr;
    // A null object or one without a "cooming" child is ignored, so the same handler can serve
    // buttons that have no badge.
    if (!badge) return;
    restart(badge->ref());
    startRoutine("false_coming", false_coming(badge->ref()));
}

// Takes the Ref by value so that the coroutine keeps its own copy across the wait instead of
// referring to the caller's argument.
fc::Routine main_home::false_coming(Ref<GameObject> gChild) {
    co_await fc::Wait::seconds(0.6);
    fc::setActive(gChild, false);
}

fc::Routine main_home::start_gameCo() {
    // The whole intro lasts about one second: 0.1 before the animators start and 0.9 for them to
    // play.
    co_await fc::Wait::seconds(0.1);
    // Looked up after the wait and tested for null, since the object may be gone by the time the
    // routine resumes.
    if (GameObject* intro = initialData.get())
        for (const char* part : {"cloud1", "cloud2", "gamename"}) enableAnimator(intro->child(part), true);
    showCamera(false);
    enableAnimator(GameObject::find("Camera2"), true);
    co_await fc::Wait::seconds(0.9);
    // The intro is hidden and the menu camera restored only after the animation time, undoing what
    // start set up in its intro branch.
    fc::setActive(initialData, false);
    setButtonAnimations(true);
    showCamera(true);
    fc::setActive(TopBar, true);
}

void main_home::setButtonAnimations(bool on) {
    enableAnimator(mode2_cupcakeBtn.get(), on);
    enableAnimator(mode1_breakfastBtn.get(), on);
}

// The two cameras are always switched as a pair, so one is turned on as the other goes off.
void main_home::showCamera(bool menu) {
    fc::setActive(gameObject()->child("Camera"), menu);
    fc::setActive(gameObject()->child("Camera2"), !menu);
}
