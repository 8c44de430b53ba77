/*
 * Plays the sea-food levels headlessly and compares the scene's labels, static figures and stored
 * preferences with the level table. The fixture's helpers run in a fixed order: play() picks a
 * level and loads the scene, then finishLevel() plants the cash and the bar fill and steps the
 * frame in which the level is decided. The results travel through statics on manager, level_forth
 * and loadLevels_forth, so a figure such as the target is meaningful only after play(). Two plain
 * tests need no scene: one checks the sums of the table itself, the other the rule that guards one
 * level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <set>

#include "core/PrefCodec.h"
#include "core/manager.h"
#include "customers/customer_generator_forth.h"
#include "customers/onCashClick_forth.h"
#include "levels/DataEntry_forth.h"
#include "levels/SeaFoodLevelTable.h"
#include "levels/loadLevels_forth.h"
#include "menus/level_forth.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "shops/showLevelPrompt_forth.h"
#include "support/AdsReady.h"
#include "support/GameHarness.h"

namespace {

// The sea-food play scene at a chosen level, its customers held back so the clock and the decision can be
// judged with the level cash set by the test.
class SeaFoodLevel : public ::testing::Test {
protected:
    // Runs the privacy and ad start-up before the test body, so that a later load goes straight to
    // play.
    void SetUp() override {
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        acceptPrivacyAndWarmUpAds(*h);
    }

    // Loads the scene at the given level. With seed 1 the harness from SetUp is kept, and so are
    // preferences a test stored beforehand, such as a HighScore of 100. Another seed builds a new
    // harness, so store preferences after such a call.
    void play(int levelNo, uint64_t seed = 1) {
        if (seed != 1) {
            // The old harness is destroyed first. Assigning alone would construct the new one
            // while the old one is still alive.
            h.reset();
            h = std::make_unique<GameHarness>(HarnessOptions{.seed = seed, .bootstrap = true});
            acceptPrivacyAndWarmUpAds(*h);
        }
        // This has to precede the load, because the scene picks its row from the selected level as
        // it opens.
        level_forth::selected_level = levelNo;
        h->load("forth_gamePlay");
        if (auto* generator = h->find("customerGenerator")) generator->setActive(false);
    }
    DataEntry_forth& table() { return h->component<DataEntry_forth>("levelLoader"); }
    loadLevels_forth& loader() { return h->component<loadLevels_forth>("levelLoader"); }

    // Sets the inputs of the decision and then runs one step. The order matters, since the verdict
    // falls in that step: the failing test sees its window straight after this call.
    void finishLevel(int cash, float fill = 0) {
        onCashClick_forth::currentCashAmount = cash;
        h->component<fc::Image>("BarFill").fillAmount = fill;
        customer_generator_forth::allCustomersDone = true;
        h->step();
    }
    // Wins with cash equal to the target, which shows that the target itself is enough. The fill
    // decides the stars: 0.95 gives three and 0.85 gives two. The two seconds let the completed
    // window arrive before a test taps in it.
    void winAndWait(int levelNo, float fill) {
        play(levelNo);
        finishLevel(manager::levelTarget, fill);
        h->advance(2);
    }

    std::unique_ptr<GameHarness> h;
};

// Turns a list into code and number of occurrences, so a comparison does not depend on the order
// in which the loader placed the entries.
std::map<int, int> counted(const std::vector<int>& codes) {
    std::map<int, int> m;
    for (int c : codes) ++m[c];
    return m;
}

// Checks the table against itself. The entry withOrder[k] is the number of customers who order k +
// 1 items, so level 1 with three single and two double orders needs 3 + 2 * 2 = 7 items, which are
// its 4 sea foods and 3 juices. A row edited on one side only would fail here.
TEST(SeaFoodLevelRows, EveryRowOrdersExactlyWhatItsCustomersAskFor) {
    for (size_t i = 0; i < kSeaFoodLevels.size(); ++i) {
        const SeaFoodLevelRow& r = kSeaFoodLevels[i];
        const int items = r.withOrder[0] + 2 * r.withOrder[1] + 3 * r.withOrder[2];
        const int counts = std::accumulate(r.pizza.begin(), r.pizza.end(), 0) +
                           std::accumulate(r.seaFood.begin(), r.seaFood.end(), 0) + r.juice[0] + r.juice[1] +
                           r.candy[0] + r.candy[1];
        EXPECT_EQ(r.customers, r.withOrder[0] + r.withOrder[1] + r.withOrder[2]) << "level " << i + 1;
        EXPECT_EQ(counts, items) << "level " << i + 1;
    }
}

// Expected figures for one level, with the time as it stands after the band's cut. The seconds
// label is kept as text because it has no leading zero: 1:05 is shown as "5", while the minutes do
// get a "0" in front.
struct LevelFigures {
    int levelNo;
    int target;
    int maximumMoney;
    int minutes;
    int seconds;
    int customers;
    const char* secLabel;
};

class SeaFoodLevelTable : public SeaFoodLevel, public ::testing::WithParamInterface<LevelFigures> {};

// Compares literal figures with the scene, so a mistake shared by the table and the loader still
// shows. For level 8 the expected 1:05 is 65 seconds, which is a tabled 95 less the 30 of its
// band.
TEST_P(SeaFoodLevelTable, TheRowIsWrittenWithItsBandsTimeCut) {
    const LevelFigures& c = GetParam();
    play(c.levelNo);
    EXPECT_EQ(manager::levelTarget, c.target);
    EXPECT_EQ(manager::levelMaximumMoney, c.maximumMoney);
    EXPECT_EQ(manager::levelTimeMint, c.minutes);
    EXPECT_EQ(manager::levelTimeSec, c.seconds);
    EXPECT_EQ(manager::totalCustomers, c.customers);
    EXPECT_EQ(h->label("mint"), "0" + std::to_string(c.minutes));
    EXPECT_EQ(h->label("sec"), c.secLabel);
    EXPECT_EQ(h->label("remaingCustomer"), std::to_string(c.customers));
    // Level numbers start at 1 and the table at 0.
    const SeaFoodLevelRow& r = kSeaFoodLevels[size_t(c.levelNo - 1)];
    // The loader keeps one order entry per customer and one item entry per ordered item, so both
    // sizes follow from the row.
    EXPECT_EQ(table().custOrderNO.size(), size_t(r.customers));
    EXPECT_EQ(table().itemsArray.size(), size_t(r.withOrder[0] + 2 * r.withOrder[1] + 3 * r.withOrder[2]));
}

// Levels 7 and 8 lie on either side of the first cut, and 16 and 31 are the first levels of the
// next two bands.
INSTANTIATE_TEST_SUITE_P(
    Rows, SeaFoodLevelTable,
    ::testing::Values(LevelFigures{1, 120, 240, 0, 35, 5, "35"}, LevelFigures{7, 309, 516, 1, 11, 9, "11"},
                      LevelFigures{8, 384, 640, 1, 5, 11, "5"}, LevelFigures{11, 740, 1050, 1, 50, 14, "50"},
                      LevelFigures{16, 1078, 1540, 2, 15, 16, "15"}, LevelFigures{31, 2120, 2650, 2, 30, 25, "30"},
                      LevelFigures{51, 3013, 3767, 5, 30, 33, "30"}, LevelFigures{60, 2872, 3590, 3, 42, 33, "42"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.levelNo); });

// Seconds taken off the tabled time by level band.
int cutFor(int levelNo) { return levelNo <= 7 ? 0 : levelNo <= 15 ? 30 : levelNo <= 30 ? 50 : 60; }

// Covers the whole campaign in one harness, reloading the scene sixty times, so a figure left over
// from the previous level would be noticed. At level 60 the remaining 222 seconds become "03" and
// "42". The fixed "0" before the minutes holds as long as a level stays under ten minutes.
TEST_F(SeaFoodLevel, EveryLevelOpensWithItsRowsTimeCustomersAndTarget) {
    for (int levelNo = 1; levelNo <= 60; ++levelNo) {
        play(levelNo);
        const SeaFoodLevelRow& r = kSeaFoodLevels[size_t(levelNo - 1)];
        const int seconds = r.seconds - cutFor(levelNo);
        EXPECT_EQ(h->label("mint"), "0" + std::to_string(seconds / 60)) << "level " << levelNo;
        EXPECT_EQ(h->label("sec"), std::to_string(seconds % 60)) << "level " << levelNo;
        EXPECT_EQ(h->label("remaingCustomer"), std::to_string(r.customers)) << "level " << levelNo;
        EXPECT_EQ(manager::levelTarget, r.target) << "level " << levelNo;
        EXPECT_EQ(manager::levelMaximumMoney, r.maxMoney) << "level " << levelNo;
    }
}

// The order numbers count from 0: three customers with order 0 want one item and two with order 1
// want two, which makes the 7 items of the other list.
TEST_F(SeaFoodLevel, LevelOneListsFourSeaFoodsOfKindOneAndThreeJuices) {
    play(1);
    EXPECT_EQ(counted(table().itemsArray), (std::map<int, int>{{0, 4}, {19, 3}}));
    EXPECT_EQ(counted(table().custOrderNO), (std::map<int, int>{{0, 3}, {1, 2}}));
}

// Splits over many loads: every share occurs, the parts add up and the last kind is never empty.
TEST_F(SeaFoodLevel, LevelFiveSplitsItsPlainSeaFoodBetweenTwoKinds) {
    std::set<int> firstShares;
    // Starts at 2 because seed 1 would not rebuild the harness. The loop ends early once eight
    // different shares were seen, and 58 seeds are the limit.
    for (uint64_t seed = 2; seed < 60 && firstShares.size() < 8; ++seed) {
        play(5, seed);
        EXPECT_EQ(table().seaFood1_count + table().seaFood2_count, 8);
        EXPECT_GE(table().seaFood2_count, 1);
        EXPECT_EQ(table().seaFood3_count, 0);
        firstShares.insert(table().seaFood1_count);
    }
    // The second kind keeps at least one of the 8, so the first can take 0 to 7 but not 8.
    EXPECT_EQ(firstShares, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The plain group and the four topping groups are divided separately. In each of them the three
// kinds must add up to the group's tabled total, with at least one left for the third kind.
TEST_F(SeaFoodLevel, FromLevelTwentyEightEveryGroupSplitsThreeWays) {
    for (uint64_t seed = 2; seed < 12; ++seed) {
        play(28, seed);
        DataEntry_forth& t = table();
        const int plain[3] = {t.seaFood1_count, t.seaFood2_count, t.seaFood3_count};
        EXPECT_EQ(plain[0] + plain[1] + plain[2], 5);
        EXPECT_GE(plain[2], 1);
        const int kind3[4] = {t.seaFood3T1_count, t.seaFood3T2_count, t.seaFood3T3_count, t.seaFood3T4_count};
        // Level 28's totals for toppings 1 to 4, each shared by three kinds.
        const int totals[4] = {4, 6, 4, 5};
        const int kind1[4] = {t.seaFood1T1_count, t.seaFood1T2_count, t.seaFood1T3_count, t.seaFood1T4_count};
        const int kind2[4] = {t.seaFood2T1_count, t.seaFood2T2_count, t.seaFood2T3_count, t.seaFood2T4_count};
        for (int m = 0; m < 4; ++m) {
            EXPECT_EQ(kind1[m] + kind2[m] + kind3[m], totals[m]) << "topping " << m + 1;
            EXPECT_GE(kind3[m], 1) << "topping " << m + 1;
        }
    }
    play(58, 7);
    EXPECT_EQ(table().seaFood3_count, 1);  // a group of one always goes to the last kind
    EXPECT_EQ(table().seaFood1_count + table().seaFood2_count, 0);
}

// Level 61 is brought back to 60, and the selection itself is rewritten, so later readers of
// selected_level see the level really played.
TEST_F(SeaFoodLevel, ALevelOutsideTheCampaignPlaysTheNearestOne) {
    play(61);
    EXPECT_EQ(level_forth::selected_level, 60);
    EXPECT_EQ(manager::levelTarget, 2872);
}

// Both arrays are indexed from 0: winning level 12 stores its stars at 11 and opens level 13 at
// 12. The cash equals the target here, so the high score grows from 100 by exactly that amount.
TEST_F(SeaFoodLevel, AWinOpensTheNextLevelSavesStarsAndAddsTheCashToTheHighScoreOnce) {
    fc::Prefs::setInt("HighScore", 100);
    winAndWait(12, 0.95f);
    EXPECT_TRUE(loadLevels_forth::isLevelComplete);
    EXPECT_TRUE(h->active("Window-Completed"));
    EXPECT_EQ(PrefCodec::loadIntArray(loadLevels_forth::kUnlockKey).at(12), 1);
    EXPECT_EQ(PrefCodec::loadIntArray(loadLevels_forth::kStarKey).at(11), 3);
    EXPECT_EQ(h->prefInt("HighScore"), 100 + manager::levelTarget);
    // The completed window stays up for two more seconds, which would expose a sum added again on
    // later frames.
    h->advance(2);
    EXPECT_EQ(h->prefInt("HighScore"), 100 + manager::levelTarget);
}

// There is no level 61 to open, so the unlock array is not written at all and reads back empty,
// while the stars are still saved at index 59.
TEST_F(SeaFoodLevel, TheLastLevelOpensNothingAndHidesNext) {
    winAndWait(60, 0.85f);
    EXPECT_EQ(PrefCodec::loadIntArray(loadLevels_forth::kStarKey).at(59), 2);
    EXPECT_EQ(PrefCodec::loadIntArray(loadLevels_forth::kUnlockKey).size(), 0u);
    EXPECT_FALSE(h->active("Window-Completed/prompt/next"));
}

// One coin under the target is enough to fail, the counterpart of winAndWait(), which wins with
// the exact amount.
TEST_F(SeaFoodLevel, ShortOfTheTargetTheLevelFailsAndHidesThePlayArea) {
    play(3);
    finishLevel(manager::levelTarget - 1);
    EXPECT_TRUE(h->active("Window-Failed"));
    EXPECT_EQ(h->label("Window-Failed/prompt/level_no"), "Level 3");
    EXPECT_FALSE(h->active("level_1"));
}

TEST_F(SeaFoodLevel, TheClockRunsFromTheFirstFrameWithoutAFreeze) {
    play(1);
    EXPECT_FALSE(loadLevels_forth::isStoreOpenInGamePlay);
    // The extra 0.05 carries the clock past the second tick, so the result does not hang on
    // rounding at the boundary: 35 - 2 = 33.
    h->advance(2.05);
    EXPECT_EQ(h->label("sec"), "33");
    EXPECT_FALSE(h->active("shutter"));
}

// A level, the preference that guards it, and one value that refuses entry and one that allows it.
struct Requirement {
    int nextLevel;
    const char* key;
    int missing;
    int met;
};

class SeaFoodNextLevel : public SeaFoodLevel, public ::testing::WithParamInterface<Requirement> {};

// Next after level n - 1 opens level n only with its item bought; otherwise its unlock prompt shows.
TEST_P(SeaFoodNextLevel, NeedsTheLevelsItemOrOffersIt) {
    const Requirement& r = GetParam();
    // Opens all sixty levels so that only the item can stand in the way.
    PrefCodec::storeIntArray(loadLevels_forth::kUnlockKey, std::vector<int>(60, 1));
    fc::Prefs::setInt(r.key, r.missing);
    winAndWait(r.nextLevel - 1, 0.5f);
    h->tap("Window-Completed/prompt/next");
    h->step(2);
    // The refused tap has already moved the selection on, although the scene has not been loaded
    // again.
    EXPECT_EQ(level_forth::selected_level, r.nextLevel);
    EXPECT_TRUE(h->active("level_buy_panel/prompt_level" + std::to_string(r.nextLevel)));
    EXPECT_EQ(h->scene(), "forth_gamePlay");

    // Tapping the same button again must not skip a level: the selection is still nextLevel
    // afterwards, and the target now comes from its row.
    h->component<showLevelPrompt_forth>("level_buy_panel").closeprompt();
    fc::Prefs::setInt(r.key, r.met);
    h->tap("Window-Completed/prompt/next");
    h->step(2);
    // The play scene came again, with the next level's row.
    EXPECT_EQ(level_forth::selected_level, r.nextLevel);
    EXPECT_EQ(manager::levelTarget, kSeaFoodLevels[size_t(r.nextLevel - 1)].target);
    EXPECT_FALSE(h->active("Window-Completed"));
}

// Level 23 uses 1 and 2 where the others use 0 and 1, because a juice count of 0 passes its check.
INSTANTIATE_TEST_SUITE_P(Items, SeaFoodNextLevel,
                         ::testing::Values(Requirement{6, "ispizzaMachine_Bought_forth", 0, 1},
                                           Requirement{23, "tea_count_forth", 1, 2},
                                           Requirement{28, "isfood3Bought_forth", 0, 1}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.nextLevel); });

// The purchase raises the count from 1 to 2 and leads into the level by itself, with no second tap
// on next. The second machine's place must then be active in the new scene.
TEST_F(SeaFoodLevel, LevelTwentyThreesPromptSellsTheSecondJuiceMachineAndStartsTheLevel) {
    PrefCodec::storeIntArray(loadLevels_forth::kUnlockKey, std::vector<int>(60, 1));
    fc::Prefs::setInt("tea_count_forth", 1);
    fc::Prefs::setInt("Total_Cash", 6000);
    winAndWait(22, 0.5f);
    h->tap("Window-Completed/prompt/next");
    h->step(2);
    ASSERT_TRUE(h->active("level_buy_panel/prompt_level23"));
    h->tap("level_buy_panel/prompt_level23/buy");
    h->step(2);
    EXPECT_EQ(h->prefInt("tea_count_forth"), 2);
    EXPECT_EQ(h->scene(), "forth_gamePlay");
    EXPECT_EQ(manager::levelTarget, kSeaFoodLevels[22].target);
    EXPECT_TRUE(h->active("teaGenerator/tea_place2"));
}

// The check refuses exactly the count 1, so 0 and 3 pass as well as 2. Rewriting it as "at least
// 2" would change the result for 0.
TEST(SeaFoodRequirements, LevelTwentyThreeWantsAnyJuiceMachineCountButOne) {
    GameHarness h;
    for (auto [count, met] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {0, true}, {3, true}}) {
        fc::Prefs::setInt("tea_count_forth", count);
        EXPECT_EQ(loadLevels_forth::requirementMetFor(23), met) << count;
    }
    EXPECT_TRUE(loadLevels_forth::requirementMetFor(24));
}

TEST_F(SeaFoodLevel, HomeFromTheFailedPromptAsksForTheSeaFoodLevelScreen) {
    play(2);
    finishLevel(0);
    h->advance(1);
    h->tap("Window-Failed/prompt/home");
    h->advance(0.5);
    EXPECT_EQ(h->scene(), "levelScreen_forth");
}

// The scene name is the same before and after, so the vanished failed window is the sign that it
// was loaded afresh. Level 4 stays selected, hence its target of 217.
TEST_F(SeaFoodLevel, ReplayLoadsThePlaySceneByName) {
    play(4);
    finishLevel(0);
    h->tap("Window-Failed/prompt/replay");
    h->advance(0.6);
    EXPECT_EQ(h->scene(), "forth_gamePlay");
    EXPECT_FALSE(h->active("Window-Failed"));
    EXPECT_EQ(manager::levelTarget, 217);
}

}  // namespace
