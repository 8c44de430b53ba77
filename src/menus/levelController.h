#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The older level chooser of three modes of 30 levels each: open and starred level buttons, star totals
// per mode, mode 2 and 3 offered once enough stars are won, tutorial panels in place of some levels, and
// a loading page before the mode's play scene. Level buttons name their level through ButtonMessage.
class levelController : public fc::Component {
    FC_COMPONENT(levelController)
public:
    static constexpr int kLevels = 30;

    static std::vector<bool> isUnlockMode1, isUnlockMode2, isUnlockMode3;
    static std::vector<int> starM1, starM2, starM3;
    static int currentLevel;
    static bool isLevelBtnPressed;
    // The mode whose play scene is loading; the breakfast bar's play scene sets 1 too.
    static int mode_no;
    static int label_count;

    std::vector<fc::Ref<fc::GameObject>> levelBtnMode1, levelBtnMode2, levelBtnMode3;
    fc::Ref<fc::GameObject> modeBtn2, modeBtn3, mode1_panel, mode2_panel, Loading_animation_pg;
    std::string mode2_openImg = "mode2_open", mode2_closeImg = "mode2_closed";
    std::string mode3_openImg = "mode3_open", mode3_closeImg = "mode3_closed";
    int totalStarsMode1 = 0, totalStarsMode2 = 0, totalStarsMode3 = 0;
    int m1 = 0, m2 = 0, m3 = 0;

    void awake() override;
    void start() override;
    void update() override;
    void describe(fc::Fields& f) override;

    void OnMode1_LevelBtnClick();
    void OnMode2_LevelBtnClick();
    void OnMode3_LevelBtnClick();
    fc::Routine load_level_mode1();
    fc::Routine load_level_mode2();
    fc::Routine load_level_mode3();

private:
    void showLevels(const std::vector<fc::Ref<fc::GameObject>>& buttons, const std::vector<bool>& open);
    int showStars(const std::vector<fc::Ref<fc::GameObject>>& buttons, const std::vector<int>& stars,
                  const char* totalKey, int& total, int& managerTotal);
    void offerModes();
    void takeUpRequest(const char* requestKey, bool& managerFlag, const char* flagKey,
                       const fc::Ref<fc::GameObject>& btn, const std::string& openSprite);
    // The pressed level when it is 1 to 30 and open in `open`, else 0.
    int pressedOpenLevel(const std::vector<bool>& open);
    // Shows the tutorial panel that replaces level `levelNo` of `mode` while its flag is set; the mode's
    // panel is looked up into `panel` then.
    bool showTutorial(int mode, int levelNo, const char* panelName, fc::Ref<fc::GameObject>& panel);
    void showLoadingPage();
    void loadOrStay(const char* scene);
};
