#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LeaderboardScript_New;
class showLevelPrompt;

// Runs one breakfast-bar level on "levelLoader": its table row, the clock, pause and resume, the decision
// from the level cash, the result with stars and saving, and the prompt buttons.
class loadLevels : public fc::Component {
    FC_COMPONENT(loadLevels)
public:
    // After customers and cash notes in every step, so that a customer who pays at time-out has paid
    // before the level is decided.
    static constexpr int kExecutionOrder = 100;

    // The level has been decided, won or failed.
    static bool isLevelComplete;
    // Play is frozen while a tutorial step shows.
    static bool isStoreOpenInGamePlay;

    int tym_mint = 0;
    int tym_sec = 0;
    bool temp1 = false;
    int currentLevelStar = 0;
    std::vector<int> itemsArray;
    std::vector<int> custOrderNO;

    fc::Ref<fc::GameObject> shutter;
    fc::Ref<fc::GameObject> PuddingBtn;
    fc::Ref<fc::GameObject> PuddingBuy_inGame;

    void awake() override;
    void update() override;
    void describe(fc::Fields& f) override;

    // The level table.
    void initial_itemsValue();
    void dataEntry();
    void arrangeCustomerOrderNo();
    void SetData();
    void ShuffleList();

    // Opens the level in level::selected_level if it is unlocked and its item is bought, else offers the item.
    void chkLevel();

    // Buttons.
    void pause_btn();
    void resume_btn();
    void reloadBtn();
    void nextBtn();
    void homeBtn();
    void home_btn_prompt();
    void store_btn();
    void storeBtn() {}

    // Star thresholds on the cash bar's fill, by level band.
    static float twoStarFill(int levelNo);
    static float threeStarFill(int levelNo);

private:
    fc::Routine timer();
    fc::Routine shutter_open();
    fc::Routine burn_tut();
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

    fc::Ref<showLevelPrompt> levelPrompt_;
    fc::Ref<LeaderboardScript_New> leaderboard_;
    fc::Ref<fc::GameObject> inGamePanel_;
    fc::Ref<fc::GameObject> barFill_;
    fc::Ref<fc::GameObject> pauseButton_;
    fc::Ref<fc::GameObject> blk_bg_;
    fc::Ref<fc::GameObject> remaingCustomer_;
    fc::Ref<fc::GameObject> windowCompleted_;
    fc::Ref<fc::GameObject> windowFailed_;
    fc::Ref<fc::GameObject> windowPaused_;
    fc::Ref<fc::GameObject> mint_;
    fc::Ref<fc::GameObject> sec_;
    fc::Ref<fc::GameObject> totalCashLabel_;
    fc::Ref<fc::GameObject> currentCash_;
    fc::Ref<fc::GameObject> levelTarget_;
};
