#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LeaderboardScript_New;
class LevelPromptPanel;

// What the level loaders of the breakfast bar, the salad bar and the sea-food restaurant share on
// "levelLoader": the clock, pause and resume, the decision from the level cash once time is out or every
// customer is done, the result with stars and saving, and the prompt buttons. The restaurant classes
// supply their statics, scenes, keys and item requirements.
class LevelLoaderCore : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "LevelLoaderCore";
    // After customers and cash notes in every step, so that a customer who pays at time-out has paid
    // before the level is decided.
    static constexpr int kExecutionOrder = 100;

    int tym_mint = 0;
    int tym_sec = 0;
    int currentLevelStar = 0;
    fc::Ref<fc::GameObject> blk_bg;
    fc::Ref<fc::GameObject> shutter;
    fc::Ref<fc::GameObject> PuddingBtn;
    fc::Ref<fc::GameObject> PuddingBuy_inGame;

    void awake() override;
    void update() override;
    void describe(fc::Fields& f) override;

    // Opens the level in the restaurant's selected_level if it is unlocked and its item is bought, else
    // offers the item.
    void chkLevel();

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

protected:
    // The restaurant's statics and names.
    virtual int& selectedLevel() = 0;
    virtual int& levelCash() = 0;
    virtual bool& levelComplete() = 0;
    virtual bool& playFrozen() = 0;
    virtual bool& allCustomersDone() = 0;
    virtual int lastLevel() const = 0;
    virtual const char* playScene() const = 0;
    virtual const char* levelScreen() const = 0;
    virtual const char* shopScene() const = 0;
    virtual bool requirementMet(int levelNo) const = 0;
    // Element levelNo - 1 of the unlock array (0 when locked).
    virtual int unlocked(int levelNo) = 0;
    virtual void saveUnlock(int levelNo) = 0;
    virtual void saveStars(int levelNo, int stars) = 0;
    virtual LevelPromptPanel* levelPrompt() const = 0;
    // The level table, the intro and any tutorial: runs at creation between finding the scene's objects
    // and showing the level's start.
    virtual void prepareLevel() = 0;
    // After the level's start shows: starts the clock, at once or after an intro.
    virtual void startPlay() = 0;
    // Runs each frame before the decision; false stops the frame there.
    virtual bool beforeDecision() { return true; }
    // Only the breakfast bar counts its first-level achievements and the earned-more flags.
    virtual bool countsFirstLevelAndEarnings() const { return false; }
    virtual bool bannerOnHome() const { return true; }
    virtual void reloadLevel();

    fc::Routine timer();
    void showLevelStart();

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

private:
    fc::Routine pauseCoroutine();
    fc::Routine resumeCoroutine();
    fc::Routine startAdd();
    fc::Routine homeCoroutine();
    fc::Routine reloadCoroutine();
    fc::Routine levelComplete_routine();

    void findSceneObjects();
    void levelWon();
    void levelFailed();
    void endPause();
    void leavePause();
    void setResultButtonsLive(bool live);
    float barFillAmount() const;
    int levelNoOnResult();
};
