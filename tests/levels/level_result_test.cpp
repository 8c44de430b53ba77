#include "BreakfastLevelFixture.h"
#include "core/manager.h"
#include "menus/levelstardata.h"
#include "platform/prefs/Prefs.h"
#include "services/AchievementIds.h"

namespace {

struct StarCase {
    int levelNo;
    float fill;
    int stars;
};

class StarThresholds : public BreakfastLevel, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarThresholds, StarsFollowTheCashBarsFill) {
    const StarCase& c = GetParam();
    play(c.levelNo);
    untilClockRuns();
    // The cash is the level's own target in each case, so cases of the same level differ in
    // nothing but the fill.
    finishLevel(manager::levelTarget, c.fill);
    // The third star shows by 1.1 seconds and the save follows shortly after 1.2, so 1.3 lies past
    // both.
    h->advance(1.3);

    EXPECT_EQ(loader().currentLevelStar, c.stars);
    EXPECT_TRUE(h->active("Window-Completed/prompt/star1"));
    EXPECT_EQ(h->active("Window-Completed/prompt/star2"), c.stars >= 2);
    EXPECT_EQ(h->active("Window-Completed/prompt/star3"), c.stars >= 3);
    std::vector<int> stars = PrefCodec::loadIntArray("level_star_array");
    ASSERT_EQ(stars.size(), 50u);
    // Levels count from 1 and the array from 0, so level 36 is read at index 35.
    EXPECT_EQ(stars[c.levelNo - 1], c.stars);
}

// The cases sit on both sides of each limit. Level 10 gets its second star at 0.70 and its third
// at 0.90, level 36 at 0.80 and 0.95. Levels 35 and 36 share the fill 0.79 but get two stars and
// one, which pins the change of band between them.
INSTANTIATE_TEST_SUITE_P(Bands, StarThresholds,
                         ::testing::Values(StarCase{10, 0.69f, 1}, StarCase{10, 0.70f, 2}, StarCase{10, 0.89f, 2},
                                           StarCase{10, 0.90f, 3}, StarCase{35, 0.79f, 2}, StarCase{36, 0.79f, 1},
                                           StarCase{36, 0.80f, 2}, StarCase{36, 0.94f, 2}, StarCase{36, 0.95f, 3}),
                         [](const auto& info) {
                             // The fill becomes a whole percentage because a dot is not allowed in
                             // a test name. The added half rounds before the cast cuts the
                             // fraction off, so a float product just under 69 still gives 69.
                             return "Level" + std::to_string(info.param.levelNo) + "Fill" +
                                    std::to_string(int(info.param.fill * 100 + 0.5f));
                         });

TEST_F(BreakfastLevel, TheStarSequenceTakesItsTimeAndTheButtonsWaitForTheSave) {
    play(10);
    untilClockRuns();
    finishLevel(281, 1.0f);
    auto& next = h->component<fc::Button>("Window-Completed/prompt/next");
    EXPECT_TRUE(h->active("Window-Completed"));
    EXPECT_FALSE(h->active("Window-Completed/prompt/star1"));
    EXPECT_FALSE(next.interactable);
    EXPECT_EQ(h->label("Window-Completed/prompt/level_no"), "10");

    h->advance(0.5);
    EXPECT_TRUE(h->active("Window-Completed/prompt/star1"));
    EXPECT_FALSE(h->active("Window-Completed/prompt/star2"));
    h->advance(0.3);
    EXPECT_TRUE(h->active("Window-Completed/prompt/star2"));
    h->advance(0.3);
    EXPECT_TRUE(h->active("Window-Completed/prompt/star3"));
    // After 1.1 seconds the last star is visible but the save is still to come, and the button has
    // to stay dead until then so that a press cannot leave the scene with the stars unsaved.
    EXPECT_FALSE(next.interactable);
    // The launch seeds the array with zeros; the won stars are not in it yet.
    EXPECT_EQ(levelstardata::loadPadded("level_star_array", 50, false).at(9), 0);

    h->advance(0.1);
    h->step();
    EXPECT_TRUE(next.interactable);
    EXPECT_TRUE(h->component<fc::Button>("Window-Completed/prompt/replay").interactable);
    EXPECT_EQ(PrefCodec::loadIntArray("level_star_array").at(9), 3);
}

// The best result is stored before the level is played. The replay at fill 0.6 earns one star,
// which the loader reports as this run's result, while the stored entry keeps the higher value.
TEST_F(BreakfastLevel, AWorseReplayNeverLowersTheStars) {
    std::vector<int> best(50, 0);
    best[9] = 3;
    PrefCodec::storeIntArray("level_star_array", best);
    play(10);
    untilClockRuns();
    finishLevel(281, 0.6f);
    h->advance(1.5);
    EXPECT_EQ(loader().currentLevelStar, 1);
    EXPECT_EQ(PrefCodec::loadIntArray("level_star_array").at(9), 3);
}

// Several won levels in one store, each a fresh play scene as replay would load it.
class WinningStreak : public BreakfastLevel {
protected:
    void SetUp() override {
        BreakfastLevel::SetUp();
        // Reports depend on this flag. It is set after the base set-up, and a test that wants
        // silence writes false over it before its first win.
        PrefCodec::storeBool("isTestingId", true);
    }
    // Returns once the star sequence and the save are over, so the counters can be read straight
    // away and the next win can load its scene on top of a finished result.
    void win(int levelNo, int cash) {
        play(levelNo);
        untilClockRuns();
        finishLevel(cash, 0.6f);
        h->advance(1.5);
    }
    int reported(const char* id) const { return hostCalls("CallUnlockAchievements", {id}); }
    // The step is part of the match, so an increment by another amount would not be counted here.
    int incremented(const char* id) const { return hostCalls("CallUnlockIncrementalAchievements", {id, "1"}); }
};

TEST_F(WinningStreak, FiveCleanWinsMakeOneBurnFreeStepAndADustbinChargeResetsTheRun) {
    win(6, 234);
    // A fresh store: the counters read by the win are written with their defaults.
    EXPECT_TRUE(h->hasPref("dustbin_charges"));
    EXPECT_TRUE(h->hasPref("customer_leftCount"));
    for (int i = 0; i < 3; ++i) win(6, 234);
    // One win and the three of the loop make a run of four, one short of the report.
    EXPECT_EQ(h->prefInt("levelsWithOutBurningADish"), 4);
    EXPECT_EQ(incremented(AchievementIds::burnFreeLevels), 0);
    win(6, 234);
    // The fifth win sends the single step and puts the counter back to 0, so the next step needs
    // another five.
    EXPECT_EQ(incremented(AchievementIds::burnFreeLevels), 1);
    EXPECT_EQ(h->prefInt("levelsWithOutBurningADish"), 0);

    win(6, 234);
    // The win before this has started a new run at 1. A charge found by the next win ends that run
    // instead of raising it to 2, and the win also clears the charge.
    fc::Prefs::setInt("dustbin_charges", 13);
    win(6, 234);
    EXPECT_EQ(h->prefInt("dustbin_charges"), 0);
    EXPECT_EQ(h->prefInt("levelsWithOutBurningADish"), 0);
    // Seven wins were played (1, 3, 1, 1 and 1), and the score takes the cash of each, burnt dish
    // or not: 7 * 234 = 1638.
    EXPECT_EQ(h->prefInt("leaderBoardScore"), 7 * 234);
}

TEST_F(WinningStreak, TenWinsWithoutALostCustomerReportBothHappyAchievements) {
    for (int i = 1; i <= 10; ++i) {
        win(6, 234);
        // This report repeats with each win from the fifth on: none at win 4, one at win 5, six at
        // win 10. The other one is sent once, at the tenth win, which also sets the run back to 0.
        EXPECT_EQ(reported(AchievementIds::tryToMakeCustomersHappy), std::max(0, i - 4)) << "win " << i;
        EXPECT_EQ(reported(AchievementIds::happyCustomers), i == 10 ? 1 : 0) << "win " << i;
    }
    EXPECT_EQ(h->prefInt("level_witoutLosingACustomer"), 0);

    // With lost customers in the store the win leaves the run at 0 where it would otherwise become
    // 1, and it clears the count for the next level.
    fc::Prefs::setInt("customer_leftCount", 2);
    win(6, 234);
    EXPECT_EQ(h->prefInt("customer_leftCount"), 0);
    EXPECT_EQ(h->prefInt("level_witoutLosingACustomer"), 0);
}

TEST_F(WinningStreak, TheFirstLevelAndAHundredCoinsOverTheBarAreReported) {
    win(1, 129);  // the bar is full at 30: 129 is 99 over
    EXPECT_TRUE(PrefCodec::loadBool("complete_1Level"));
    EXPECT_EQ(reported(AchievementIds::newCustomer), 1);
    EXPECT_EQ(reported(AchievementIds::firstLevel), 1);
    EXPECT_EQ(reported(AchievementIds::trainingOver), 1);
    // 99 coins over is one short, so the key is not even written.
    EXPECT_FALSE(h->hasPref("earn100coinsMore"));
    EXPECT_EQ(reported(AchievementIds::hundredUnexpectedCoins), 0);

    // 190 less 90 is exactly 100, the smallest surplus that counts.
    win(2, 190);  // full at 90
    EXPECT_TRUE(PrefCodec::loadBool("earn100coinsMore"));
    EXPECT_EQ(reported(AchievementIds::hundredUnexpectedCoins), 1);
    // Still one: winning level 2 does not repeat the first level's report.
    EXPECT_EQ(reported(AchievementIds::firstLevel), 1);
}

TEST_F(WinningStreak, NothingIsReportedWithoutTheTestingIdFlag) {
    PrefCodec::storeBool("isTestingId", false);
    win(1, 40);
    EXPECT_TRUE(fc::DesktopHost::standIn().calls().empty());
    EXPECT_TRUE(fc::StandInGameServices::standIn().scores().empty());
    // The flag silences the outside reports but not the game's own record of the win.
    EXPECT_TRUE(PrefCodec::loadBool("complete_1Level"));
}

TEST_F(WinningStreak, AFailingHostDoesNotStopTheStarsOrTheSave) {
    fc::DesktopHost::standIn().setFailing(true);
    fc::StandInGameServices::standIn().setFailing(true);
    // Five wins also reach the streak reports, so those calls fail as well as the first level's.
    // The local high score must still come to 5 * 40 = 200.
    for (int i = 0; i < 5; ++i) win(1, 40);
    EXPECT_GT(fc::DesktopHost::standIn().count("CallUnlockAchievements"), 0);
    EXPECT_EQ(PrefCodec::loadIntArray("level_star_array").at(0), 1);
    // Index 1 is level 2, opened by winning level 1.
    EXPECT_EQ(PrefCodec::loadIntArray("level_no_array").at(1), 1);
    EXPECT_TRUE(h->component<fc::Button>("Window-Completed/prompt/next").interactable);
    EXPECT_EQ(h->prefInt("HighScore"), 200);
}

TEST_F(WinningStreak, SignedOutPlayersSubmitNoScore) {
    fc::DesktopHost::standIn().setSignedIn(false);
    win(3, 70);
    EXPECT_TRUE(fc::StandInGameServices::standIn().scores().empty());
    // The local score grows without a sign-in; just the submission is skipped.
    EXPECT_EQ(h->prefInt("HighScore"), 70);
}

}  // namespace
