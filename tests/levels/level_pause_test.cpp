/*
 * Checks the pause and resume of a breakfast level and their races with other events. Pressing
 * pause shows the prompt and mutes the sound at once, but a routine stops time only 0.4 seconds
 * later. Resuming restores time and sound at once, and a second routine then closes the prompt.
 * The tests act inside these short gaps: a resume, a replay, a trip home or the level's decision
 * must not be undone by a routine still pending.
 */
#include <algorithm>

#include "BreakfastLevelFixture.h"
#include "core/manager.h"

namespace {

// Zero means game time is frozen; the harness still steps, which lets tests wait during a pause.
float timeScale() { return fc::Time::timeScale(); }
float volume() { return fc::Audio::listenerVolume(); }

TEST_F(BreakfastLevel, PauseShowsThePromptAtOnceAndStopsTime0_4sLater) {
    play(5);
    untilClockRuns();
    h->advance(3);
    ASSERT_EQ(h->label("sec"), "12");

    h->tap("pause_btn");
    h->step();
    EXPECT_TRUE(h->active("Window-Paused"));
    EXPECT_TRUE(h->active("Window-Paused/black"));
    EXPECT_FALSE(h->active("pause_btn"));
    EXPECT_EQ(h->label("Window-Paused/prompt/level_no"), "Level 5");
    EXPECT_EQ(h->label("Window-Paused/prompt/TargetValue"), "125");
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(timeScale(), 1.0f);

    h->advance(0.4);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(bannerShown());
    // Read after the freeze, because the clock can still tick in the 0.4 seconds before it.
    const std::string held = h->label("sec");
    h->advance(10);
    EXPECT_EQ(h->label("sec"), held);

    h->tap("Window-Paused/prompt/resume");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_FALSE(h->active("Window-Paused/black"));
    h->advance(0.1);
    EXPECT_FALSE(h->active("Window-Paused"));
    EXPECT_TRUE(h->active("pause_btn"));
    EXPECT_FALSE(bannerShown());
    h->advance(1);
    EXPECT_NE(h->label("sec"), held);
}

TEST_F(BreakfastLevel, AResumeWithinThePausesFirstMomentDoesNotFreezeLater) {
    play(5);
    untilClockRuns();
    h->tap("pause_btn");
    // Three steps are 0.05 seconds, well before the freeze; the full second after the resume would
    // expose a freeze left pending.
    h->step(3);
    h->tap("Window-Paused/prompt/resume");
    h->advance(1);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(h->active("Window-Paused"));
    EXPECT_TRUE(h->active("pause_btn"));
}

// Each button is tried before the freeze, at 0.1 seconds, and after it, at 1.0.
struct LeaveCase {
    const char* name;
    const char* button;
    double afterPause;  // seconds between the pause and the button; the freeze falls at 0.4
    bool reloads;
};

class LeavingThePause : public BreakfastLevel, public ::testing::WithParamInterface<LeaveCase> {
protected:
    // Counts the trace lines that match exactly; the first opening gives 1, so a replay that
    // reloads gives 2.
    int scenesLoaded() const {
        return static_cast<int>(std::count(h->traces().begin(), h->traces().end(), "scene loaded mode1_new"));
    }
};

// The pause prompt's replay and home leave the pause for good, even before its freeze has fallen.
TEST_P(LeavingThePause, TimeRunsAgainAndTheButtonCarriesOut) {
    const LeaveCase& c = GetParam();
    play(5);
    untilClockRuns();
    h->tap("pause_btn");
    h->advance(c.afterPause);
    h->tap(c.button);
    h->advance(1);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(volume(), 1.0f);
    if (c.reloads) {
        EXPECT_EQ(scenesLoaded(), 2);
        EXPECT_FALSE(h->active("Window-Paused"));
    } else {
        EXPECT_EQ(h->scene(), "home");
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingThePause,
                         ::testing::Values(LeaveCase{"ReplayAtOnce", "Window-Paused/prompt/replay", 0.1, true},
                                           LeaveCase{"ReplayWhenFrozen", "Window-Paused/prompt/replay", 1.0, true},
                                           LeaveCase{"HomeAtOnce", "Window-Paused/prompt/home", 0.1, false},
                                           LeaveCase{"HomeWhenFrozen", "Window-Paused/prompt/home", 1.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StraddleCase {
    const char* name;
    int cash;  // level 1's target is 15
};

class PauseStraddlingTheDecision : public BreakfastLevel, public ::testing::WithParamInterface<StraddleCase> {};

// Pause pressed 0.2 s before time-out: its freeze would fall after the decision.
TEST_P(PauseStraddlingTheDecision, TheResultRunsToTheEndWithSound) {
    play(1);
    untilClockRuns();
    onCashClick::currentCashAmount = GetParam().cash;
    barFill().fillAmount = 0.95f;
    // The time-out falls at step 51 x 60 = 3060: 3046 here, 2 for the tap and 12 more.
    h->step(51 * 60 - 14);
    h->tap("pause_btn");  // two steps: the click lands 12 steps before the time-out
    h->step(12);
    ASSERT_TRUE(manager::isTimeOut);
    ASSERT_EQ(volume(), 0.0f);
    // Proves the pause routine is still waiting at the time-out; without this the test could pass
    // with no overlap.
    ASSERT_EQ(loader().runningRoutines("pauseCoroutine"), 1) << "the pause did not straddle the decision";
    h->step();
    ASSERT_TRUE(decided());

    // Long enough for the pending freeze to have fallen, and for the result's own steps to finish.
    h->advance(3);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_FALSE(h->active("Window-Paused"));
    EXPECT_FALSE(h->active("pause_btn"));
    auto& ads = fc::StandInAds::get();
    // Pause and result together must still show a single interstitial.
    EXPECT_EQ(ads.interstitialsShown(), 1);
    if (GetParam().cash >= 15) {
        EXPECT_EQ(PrefCodec::loadIntArray("level_star_array").at(0), 3);
        EXPECT_TRUE(h->component<fc::Button>("Window-Completed/prompt/next").interactable);
    } else {
        EXPECT_TRUE(h->active("Window-Failed"));
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PauseStraddlingTheDecision,
                         ::testing::Values(StraddleCase{"Won", 29}, StraddleCase{"Failed", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Resume pressed a few steps before the decision: its pause button would show over the result.
TEST_F(BreakfastLevel, AResumeJustBeforeTheDecisionLeavesThePauseButtonHidden) {
    play(1);
    untilClockRuns();
    onCashClick::currentCashAmount = 20;
    // The pause's freeze lands three steps of game time before the time-out.
    h->step(51 * 60 - 30);
    h->tap("pause_btn");
    // The freeze needs 0.4 seconds, 24 steps, so 26 get just past it.
    h->step(26);
    ASSERT_EQ(timeScale(), 0.0f);
    // With time stopped, these steps bring the time-out no closer.
    h->step(100);
    h->tap("Window-Paused/prompt/resume");
    bool resumeWasPending = false;
    for (int i = 0; i < 20 && !decided(); ++i) {
        // Sampled before each step, so after the loop it tells whether the resume routine was
        // running going into the frame that decided the level.
        resumeWasPending = loader().runningRoutines("resumeCoroutine") > 0;
        h->step();
    }
    ASSERT_TRUE(decided());
    ASSERT_TRUE(resumeWasPending) << "the resume did not straddle the decision";
    h->advance(2);
    // Two seconds on, the resume routine has had time to finish and must not have brought the
    // button back.
    EXPECT_FALSE(h->active("pause_btn"));
    EXPECT_TRUE(h->active("Window-Completed"));
    EXPECT_TRUE(h->component<fc::Button>("Window-Completed/prompt/next").interactable);
}

}  // namespace
