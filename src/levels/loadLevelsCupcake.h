#pragma once

#include <string>

#include "customers/PrefInts.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class LeaderboardScript_New;
class showLevelPrompt_cupcake;

// Runs one cupcake-shop level on "levelLoader": the target card, the clock of the timed kinds, the decision
// by target kind on events (time-out, a lost customer, the quota finished), the result with stars and
// saving, the in-play dessert shop and the prompt buttons.
class loadLevelsCupcake : public fc::Component {
    FC_COMPONENT(loadLevelsCupcake)
public:
    static constexpr int kExecutionOrder = 100;

    static bool isLevelComplete;
    static bool isStoreOpenInGamePlay;

    int tym_mint = 0;
    int tym_sec = 0;
    int currentLevelStar = 0;

    fc::Ref<fc::GameObject> blk_bg;
    fc::Ref<fc::GameObject> InGamePanel1, InGamePanel2, InGamePanel3, InGamePanel4, InGamePanel5, InGamePanel6;
    fc::Ref<fc::GameObject> targetBoard;
    fc::Ref<fc::GameObject> PuddingBtn;
    fc::Ref<fc::GameObject> PuddingBuy_inGame;

    void awake() override;
    void update() override;
    void describe(fc::Fields& f) override;

    void levelCompleteConditons();
    void call_levelComplete();
    void call_levelFail();

    // Buttons.
    void pause_btn();
    void resume_btn();
    void reloadBtn();
    void nextBtn();
    void homeBtn();
    void home_btn_prompt();
    void store_btn();
    void targetOkBtn(fc::GameObject* button);
    void hide_welcomeTut();
    void openPudding_prompt();
    void cloasePudding_prompt();
    void buy_sweetBalls();
    void buy_cookie();
    void buy_colorCandy();
    void setPuddings_value();

    void chkLevel();

    // The clock runs in kinds 1, 4, 5 and 6.
    static bool timedKind(int kind);
    // Stars for the level cash against the target (kind 6 always three).
    static int starsFor(int kind, int target, int cash);
    // The buy count a level needs before it may be played; key empty when it needs none.
    struct Requirement {
        const char* key = nullptr;
        int atLeast = 0;
    };
    static Requirement requirementOf(int levelNo);

private:
    fc::Routine timer();
    fc::Routine levelComplete_routine();
    fc::Routine pauseCoroutine();
    fc::Routine resumeCoroutine();
    fc::Routine reloadCoroutine();
    fc::Routine homeCoroutine();
    fc::Routine target_false(fc::Ref<fc::GameObject> card);
    fc::Routine target_setfalse(fc::Ref<fc::GameObject> card);

    fc::GameObject* kindPanel() const;
    void writePanelAndCard();
    void endPlay();
    void leavePause();
    bool buyDessert(int price, const char* stockKey, int raiseTo, const char* item);
    int levelNoOnResult() const;

    fc::Ref<fc::GameObject> panel_tut_;
    fc::Ref<showLevelPrompt_cupcake> levelPrompt_;
    fc::Ref<LeaderboardScript_New> leaderboard_;
    fc::Ref<fc::GameObject> pauseButton_;
    fc::Ref<fc::GameObject> windowCompleted_;
    fc::Ref<fc::GameObject> windowFailed_;
    fc::Ref<fc::GameObject> windowPaused_;
    fc::Ref<fc::GameObject> mint_;
    fc::Ref<fc::GameObject> sec_;
    fc::Ref<fc::GameObject> levelNoLabel_;
    KeptReadIntPref puddingBuyCount_{"PuddingBuyCount"};  // looked at every step
};
