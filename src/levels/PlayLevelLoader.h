#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LeaderboardScript_New;
class LevelPromptPanel;

// The level loader of the salad bar and the sea-food restaurant on "levelLoader": the level table fills the
// level, the clock starts at once (no intro, no tutorial), the level is decided from the level cash, a win
// keeps the next unlock and the best stars, and the prompt buttons lead to the restaurant's own scenes.
// The restaurant classes name their statics, scenes, keys and requirement table.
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
    fc::Ref<fc::GameObject> inGamePanel_, barFill_, pauseButton_, remaingCustomer_;
    fc::Ref<fc::GameObject> windowCompleted_, windowFailed_, windowPaused_;
    fc::Ref<fc::GameObject> mint_, sec_, totalCashLabel_, currentCash_, levelTarget_;
};
