/*
 * Checks the breakfast bar's level clock: its labels, its time-out, how a freeze affects it and
 * when it starts. The harness runs 60 steps to a second, so step counts can pin an event to a
 * single frame. Most tests call untilClockRuns first, because the intro delays the clock and the
 * counts are measured from its start.
 */
#include "BreakfastLevelFixture.h"
#include "core/manager.h"

namespace {

// The start texts are compared as the labels hold them, so level 2 expects an unpadded "0". For
// 1:35 the time-out takes 60 + 35 + 1 = 96 seconds.
struct TimeOutCase {
    int levelNo;
    const char* startMinutes;
    const char* startSeconds;
    int secondsToTimeOut;
};

class LevelClock : public BreakfastLevel, public ::testing::WithParamInterface<TimeOutCase> {};

// M:S runs out M x 60 + S + 1 one-second ticks after the clock starts; the last second reads 00:00.
TEST_P(LevelClock, TimesOutOneTickAfterReadingZero) {
    const TimeOutCase& c = GetParam();
    play(c.levelNo);
    EXPECT_EQ(h->label("mint"), c.startMinutes);
    EXPECT_EQ(h->label("sec"), c.startSeconds);
    untilClockRuns();

    // For 0:50 this is 51 x 60 - 1 = 3059 steps, one short of the tick that raises the flag.
    h->step(c.secondsToTimeOut * 60 - 1);
    EXPECT_FALSE(manager::isTimeOut);
    EXPECT_EQ(h->label("mint"), "00");
    EXPECT_EQ(h->label("sec"), "00");

    h->step();
    EXPECT_TRUE(manager::isTimeOut);
    EXPECT_FALSE(decided());

    // No cash, no notes: failed on the next frame, and the time-out flag is spent.
    h->step();
    EXPECT_TRUE(decided());
    EXPECT_FALSE(manager::isTimeOut);
    EXPECT_TRUE(h->active("Window-Failed"));
    EXPECT_EQ(h->label("Window-Failed/prompt/level_no"), "Level " + std::to_string(c.levelNo));
    EXPECT_EQ(h->label("Window-Failed/prompt/TargetValue"), std::to_string(manager::levelTarget));
    EXPECT_FALSE(h->active("pause_btn"));
    EXPECT_FALSE(h->active("level_1"));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelClock,
                         ::testing::Values(TimeOutCase{1, "00", "50", 51},  // 0:50
                                           TimeOutCase{2, "01", "0", 61},   // held as 0:60, played as 1:00
                                           TimeOutCase{4, "01", "35", 96}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelNo); });

TEST_F(BreakfastLevel, FrozenPlayHoldsTheSecondsButATickAtZeroStillTakesAMinute) {
    play(2);  // 1:00
    untilClockRuns();
    loadLevels::isStoreOpenInGamePlay = true;

    // The tick at 1:00 borrows a minute despite the freeze and shows 00:59; the next 20 seconds
    // change nothing.
    h->advance(1);
    EXPECT_EQ(h->label("mint"), "00");
    EXPECT_EQ(h->label("sec"), "59");
    h->advance(20);
    EXPECT_EQ(h->label("sec"), "59");
    EXPECT_EQ(loader().tym_sec, 59);

    loadLevels::isStoreOpenInGamePlay = false;
    // Nine ticks from the held 59 give 50, so the frozen time was neither lost nor caught up.
    h->advance(9);
    EXPECT_EQ(h->label("sec"), "50");
    EXPECT_EQ(h->label("mint"), "00");
}

TEST_F(BreakfastLevel, TheIntroHoldsTheClockForTwoSeconds) {
    play(3);
    EXPECT_TRUE(h->active("shutter"));
    EXPECT_FALSE(h->active("InGamePanel"));
    // 120 steps are the two seconds of the intro.
    EXPECT_EQ(untilClockRuns(), 120);
    EXPECT_FALSE(h->active("shutter"));
    EXPECT_TRUE(h->active("InGamePanel"));
    EXPECT_TRUE(h->active("pause_btn"));
}

TEST_F(BreakfastLevel, TheShutterStaysDownForASecondThenRollsUpOutOfThePicture) {
    play(3);
    fc::GameObject* shutter = h->find("shutter");
    ASSERT_NE(shutter, nullptr);
    const float height = h->component<fc::Image>("shutter").size.y;
    h->advance(0.9);
    EXPECT_EQ(shutter->localPosition().y, 0);
    // 0.9 + 0.6 = 1.5 seconds in, after one second of standing still; the wide tolerance does not
    // demand linear motion.
    h->advance(0.6);  // half way through its opening second
    EXPECT_NEAR(shutter->localPosition().y, height * 0.5f, height * 0.15f);
    h->advance(0.45);
    EXPECT_GT(shutter->localPosition().y, height * 0.85f);
}

TEST_F(BreakfastLevel, TheFirstPlayStartsTheClockAtOnceWithoutPause) {
    PrefCodec::storeBool("isTutorial", true);
    play(1);
    EXPECT_FALSE(h->active("shutter"));
    // Checked without untilClockRuns: the timer must already run, and exactly once.
    EXPECT_EQ(loader().runningRoutines("timer"), 1);
    EXPECT_FALSE(h->active("pause_btn"));
}

}  // namespace
