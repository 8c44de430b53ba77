#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LeaderboardScript_New;
class LevelPromptPanel;

// A restaurant's level loader on "levelLoader" (`loadLevels`, `loadLevels_saladBar`, `loadLevels_forth`): the
// level table fills the level, the clock runs (at once unless the restaurant plays an intro or a tutorial
// first), the level is decided from the level cash, a win keeps the next unlock and the best stars, and the
// prompt buttons lead to the restaurant's own scenes. The restaurant classes name their statics, scenes, keys
// and requirement table.
class PlayLevelLoader : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "PlayLevelLoader";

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

    // A restaurant's table of the items its levels need; levels not listed need none.
    struct Requirement {
        int levelNo;
        const char* key;
        bool isCount;  // an int count that must be at least 1, else a bought flag
    };
    static bool requirementIn(std::span<const Requirement> table, int levelNo);

protected:
    struct Names {
        const char* playScene;
        const char* levelScreen;
        const char* shopScene;
        const char* unlockKey;
        const char* starKey;
        int levelCount;
    };
    virtual Names names() const = 0;
    virtual int& selectedLevel() const = 0;
    virtual int& levelCash() const = 0;
    virtual bool& allCustomersDone() const = 0;
    virtual bool& levelComplete() const = 0;
    virtual bool& playFrozen() const = 0;
    // Fills manager's level parameters and the order lists for selectedLevel().
    virtual void fillLevel() = 0;
    virtual LevelPromptPanel* findPrompt(fc::GameObject& panel) const = 0;
    // False when the level needs an item that is not bought yet.
    virtual bool requirementMet(int levelNo) const = 0;

    // The breakfast bar's intro and tutorial, its own level-1 achievements and its mirrors of the arrays;
    // by default play starts at once and nothing more is kept.
    virtual void startPlay();
    virtual void beforeDecision() {}
    virtual void onSceneObjectsFound() {}
    virtual bool countsFirstLevelAndBonus() const { return false; }
    virtual void onUnlocksRead(const std::vector<int>& /*unlocks*/) {}
    virtual void onStarsKept(const std::vector<int>& /*stars*/) {}
    virtual void reloadPlayScene();
    virtual bool bannerOnHome() const { return true; }

    fc::Ref<fc::GameObject> inGamePanel_, pauseButton_;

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
    void leavePause();
    void setResultButtonsLive(bool live);
    float barFillAmount() const;
    int levelNoOnResult() const;

    fc::Ref<LevelPromptPanel> levelPrompt_;
    fc::Ref<LeaderboardScript_New> leaderboard_;
    fc::Ref<fc::GameObject> barFill_, remaingCustomer_;
    fc::Ref<fc::GameObject> windowCompleted_, windowFailed_, windowPaused_;
    fc::Ref<fc::GameObject> mint_, sec_, totalCashLabel_, currentCash_, levelTarget_;
};
