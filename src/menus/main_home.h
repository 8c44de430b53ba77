/*
 * Declares the engine component behind a menu screen: references to its objects, sprite names,
 * star thresholds, button handlers and two routines. The engine drives it through awake, start and
 * update. The private helpers take the flag key, threshold, button and sprites as parameters, so
 * what differs between restaurants can be passed in as arguments.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// A forward declaration is enough while the header just holds a Ref to this type; code that uses
// its members needs the full definition.
class LeaderboardScript_New;

// The restaurant chooser "main_home": the star total of all four restaurants opens the others for good,
// a cloud intro once per launch, the sound switch, the service screens and the exit prompt on Back.
class main_home : public fc::Component {
    FC_COMPONENT(main_home)
public:
    // Thresholds on the star total, in rising order: a total of 300 reaches the first two but not
    // 420. The first restaurant has no constant here.
    static constexpr int kCupcakeStars = 120;
    static constexpr int kSaladBarStars = 300;
    static constexpr int kForthStars = 420;

    fc::Ref<fc::GameObject> soundBTN, achievementBTN, leaderBTN;
    fc::Ref<fc::GameObject> exit_prompt, prompt_trans, total_stars, total_coins, initialData, TopBar;
    fc::Ref<fc::GameObject> mode1_breakfastBtn, mode2_cupcakeBtn, mode3_saladBtn, mode4_seaBtn;
    fc::Ref<fc::GameObject> prompt_here, privacypolicy_prompt;
    fc::Ref<LeaderboardScript_New> LSN;
    std::string soundOn_img = "sound_on", soundOff_img = "sound_off";
    std::string openImg = "cupcake_open", closeImg = "cupcake_closed";
    std::string saladOpenImg = "saladbar_open", saladCloseImg = "saladbar_closed";
    std::string seaOpenImg = "seafood_open", seaCloseImg = "seafood_closed";
    int temp_star = 0;

    void awake() override;
    void start() override;
    void update() override;
    void describe(fc::Fields& f) override;

    void open_mode1();
    void open_mode2();
    void open_mode3();
    void open_mode4();
    void soundBtn();
    void leaderBoardShowBtn();
    void showachivement();
    void PrivacyPolicy();
    void pp_back();
    void OnYesButtonClick();
    void OnNoButtonClick();
    void start_game1(fc::GameObject* g);
    void click_other(fc::GameObject* g);

    void chkCupcake_openStatus();
    void chksaladBar_openStatus();
    void chkForthBar_openStatus();

    fc::Routine start_gameCo();
    // The Ref is taken by value because a coroutine keeps its own copy of such a parameter; a
    // reference could dangle after the first wait.
    fc::Routine false_coming(fc::Ref<fc::GameObject> gChild);

private:
    // The two sprite names have the same type, so swapped arguments would still compile: open
    // comes first, closed second.
    void chkOpenStatus(const char* flagKey, int threshold, const fc::Ref<fc::GameObject>& btn,
                       const std::string& openSprite, const std::string& closeSprite);
    void openRestaurant(const char* flagKey, int mode, const char* scene);
    void setButtonAnimations(bool on);
    void showCamera(bool menu);
};
