#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LeaderboardScript_New;
class showLevelPrompt_forth;
class DataEntry_forth;

// Runs one sea-food restaurant level on "levelLoader": its table row through `DataEntry_forth`, the clock,
// pause and resume, the decision from the level cash, the result with stars and saving, and the prompt
// buttons. There is no intro and no tutorial: the clock starts with the scene.
class loadLevels_forth : public fc::Component {
    FC_COMPONENT(loadLevels_forth)
public:
    // After customers and cash notes in every step, so that a customer who pays at time-out has paid
    // before the level is decided.
    static constexpr int kExecutionOrder = 100;
    static constexpr int kLastLevel = 60;
    static constexpr const char* kUnlockKey = "Level_no_array_forth";
    static constexpr const char* kStarKey = "Level_star_array_forth";

    static bool isLevelComplete;
    // Nothing in this restaurant freezes play; only the pause prompt and the dessert shop stop time.
    static bool isStoreOpenInGamePlay;

    int tym_mint = 0;
    int tym_sec = 0;
    int currentLevelStar = 0;
    fc::Ref<DataEntry_forth> DES;
    fc::Ref<fc::GameObject> blk_bg;
    fc::Ref<fc::GameObject> shutter;
    fc::Ref<fc::GameObject> PuddingBtn;
    fc::Ref<fc::GameObject> PuddingBuy_inGame;

    void awake() override;
    void update() override;
    void describe(fc::Fields& f) override;

    // Opens level_forth::selected_level if it is unlocked and its item is bought, else offers the item.
    void chkLevel();
    // True when the level needs nothing, or what it needs is bought.
    static bool requirementMet(int levelNo);

    void pause_btn();
    void resume_btn();
    void reloadBtn();
    void nextBtn();
    void homeBtn();
    void home_btn_prompt();
    void store_btn();
    void storeBtn() {}

    static float twoStarFill(int levelNo);
    static float threeStarFill(int levelNo);

private:
    fc::Routine timer();
    fc::Routine pauseCoroutine();
    fc::Routine resumeCoroutine();
    fc::Routine startAdd();
    fc::Routine homeCoroutine();
    fc::Routine reloadCoroutine();
    fc::Routine levelComplete_routine();

    void findSceneObjects();
    void showLevelStart();
    void levelWon();
    void levelFailed();
    void endPause();
    void leavePause();
    void setResultButtonsLive(bool live);
    float barFillAmount() const;
    int levelNoOnResult() const;

    fc::Ref<showLevelPrompt_forth> levelPrompt_;
    fc::Ref<LeaderboardScript_New> leaderboard_;
    fc::Ref<fc::GameObject> inGamePanel_;
    fc::Ref<fc::GameObject> barFill_;
    fc::Ref<fc::GameObject> pauseButton_;
    fc::Ref<fc::GameObject> remaingCustomer_;
    fc::Ref<fc::GameObject> windowCompleted_;
    fc::Ref<fc::GameObject> windowFailed_;
    fc::Ref<fc::GameObject> windowPaused_;
    fc::Ref<fc::GameObject> mint_;
    fc::Ref<fc::GameObject> sec_;
    fc::Ref<fc::GameObject> totalCashLabel_;
    fc::Ref<fc::GameObject> currentCash_;
};
