/*
 * Checks the breakfast level table against the scene it produces, and then the ways from one level
 * to another. The first half loads levels and compares the written figures, the labels and the
 * shuffled item and order lists. The second half ends levels with a chosen cash and fill, presses
 * the result's buttons and watches the scene and the selected level: next either loads the
 * following level or asks for the item it needs. Waits matter here, since the buttons answer after
 * the save and home leaves after a delay.
 */
#include <algorithm>

#include "BreakfastLevelFixture.h"
#include "core/manager.h"
#include "customers/customerOrder2.h"
#include "platform/prefs/Prefs.h"
#include "shops/showLevelPrompt.h"

namespace {

// One row with the numbers and the text shown for them. The minutes label is padded to two digits
// and the seconds label is not: 4 minutes 8 seconds reads "04" and "8".
struct LevelFigures {
    int levelNo;
    int target;
    int maximumMoney;
    int minutes;
    int seconds;
    int customers;
    const char* mintLabel;
    const char* secLabel;
};

class LevelTable : public BreakfastLevel, public ::testing::WithParamInterface<LevelFigures> {};

TEST_P(LevelTable, TheRowIsWrittenWithTheBarsFullMarkAndANormalisedTime) {
    const LevelFigures& c = GetParam();
    play(c.levelNo);
    EXPECT_EQ(manager::levelTarget, c.target);
    // The full mark is the target divided by the share of the bar it stands for, with the fraction
    // dropped. In these rows the share is 0.5 up to level 5, 0.6 from 6 to 35 and 0.7 from 36: 196
    // / 0.6 = 326.67 gives 326, and 1378 / 0.7 = 1968.57 gives 1968.
    EXPECT_EQ(manager::levelMaximumMoney, c.maximumMoney);
    EXPECT_EQ(manager::levelTimeMint, c.minutes);
    EXPECT_EQ(manager::levelTimeSec, c.seconds);
    EXPECT_EQ(manager::totalCustomers, c.customers);
    EXPECT_EQ(h->label("mint"), c.mintLabel);
    EXPECT_EQ(h->label("sec"), c.secLabel);
    EXPECT_EQ(h->label("remaingCustomer"), std::to_string(c.customers));
    EXPECT_EQ(h->label("current_cash"), "0");
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelTable,
                         ::testing::Values(LevelFigures{1, 15, 30, 0, 50, 4, "00", "50"},
                                           LevelFigures{2, 45, 90, 1, 0, 6, "01", "0"},
                                           LevelFigures{5, 125, 250, 1, 15, 12, "01", "15"},
                                           LevelFigures{6, 234, 390, 1, 40, 16, "01", "40"},
                                           LevelFigures{8, 196, 326, 1, 30, 16, "01", "30"},
                                           LevelFigures{35, 1280, 2133, 4, 8, 40, "04", "8"},
                                           LevelFigures{36, 1378, 1968, 4, 5, 42, "04", "5"},
                                           LevelFigures{50, 3200, 4571, 4, 35, 60, "04", "35"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelNo); });

// Takes a copy, so the loader's own list keeps its shuffled order.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(BreakfastLevel, LevelOneListsTwoTeasAndTwoToastsForThreeOneItemCustomers) {
    play(1);
    EXPECT_EQ(sorted(loader().itemsArray), (std::vector<int>{7, 7, 8, 8}));
    EXPECT_EQ(loader().custOrderNO, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(customerOrder2::honeyTea_count, 2);
    EXPECT_EQ(customerOrder2::toast, 2);
    EXPECT_EQ(customerOrder2::toast_red, 0);
}

TEST_F(BreakfastLevel, TheListsHoldTheWholeBudgetShuffled) {
    play(50);
    const std::vector<int>& items = loader().itemsArray;
    std::vector<int> budget;
    // The index is the item code and the value is how many of it the level holds: 14 of code 0, 12
    // of code 1 and so on, 143 items in total.
    const int counts[] = {14, 12, 9, 7, 14, 15, 7, 15, 15, 10, 15, 10};
    for (int code = 0; code < 12; ++code) budget.insert(budget.end(), counts[code], code);
    EXPECT_EQ(sorted(items), budget);
    // The budget is built in ascending order, so equal contents with a different order mean the
    // list was shuffled.
    EXPECT_NE(items, budget);

    std::vector<int> orders = loader().custOrderNO;
    // An order value of n stands for n + 1 items. 10 + 17 + 33 gives the level's 60 customers, and
    // 10 * 1 + 17 * 2 + 33 * 3 = 143 matches the item budget exactly.
    EXPECT_EQ(std::count(orders.begin(), orders.end(), 0), 10);
    EXPECT_EQ(std::count(orders.begin(), orders.end(), 1), 17);
    EXPECT_EQ(std::count(orders.begin(), orders.end(), 2), 33);
    EXPECT_FALSE(std::is_sorted(orders.begin(), orders.end()));
}

TEST_F(BreakfastLevel, ALevelOutsideTheTableIsPlayedAsTheNearestOne) {
    play(51);
    // The nearest level is written back to the selection, so what follows the level, such as next
    // or replay, starts from 50 and not from 51.
    EXPECT_EQ(level::selected_level, 50);
    EXPECT_EQ(manager::levelTarget, 3200);
    EXPECT_TRUE(h->logged("level 51 does not exist"));
}

// ---- next level and its needed item ----

struct Requirement {
    int levelNo;
    const char* key;
};

class NextLevelNeeds : public BreakfastLevel, public ::testing::WithParamInterface<Requirement> {
protected:
    // Counts loads from the trace, because the scene name alone cannot tell a reload of the same
    // scene from no load at all.
    int scenesLoaded() const {
        return static_cast<int>(std::count(h->traces().begin(), h->traces().end(), "scene loaded mode1_new"));
    }
    // Wins the level before and presses next once the result's buttons are live.
    void winAndPressNext(int levelNo) {
        play(levelNo - 1);
        untilClockRuns();
        finishLevel(manager::levelTarget, 0.5f);
        h->advance(1.5);
        // One load is the level just won, so a second one later must come from the next button. A
        // failed assertion leaves this helper but not the test that called it.
        ASSERT_EQ(scenesLoaded(), 1);
        h->tap("Window-Completed/prompt/next");
    }
};

TEST_P(NextLevelNeeds, TheItemOpensTheUnlockPromptInsteadOfTheLevel) {
    const Requirement& r = GetParam();
    winAndPressNext(r.levelNo);
    // The selection moves on even though the level is held back, so the prompt and the selection
    // agree on the level.
    EXPECT_EQ(level::selected_level, r.levelNo);
    auto& prompt = h->component<showLevelPrompt>("level_buy_panel");
    EXPECT_EQ(prompt.prompt_no, r.levelNo);
    // The request is set by the press and carried out on the prompt's next frame.
    h->step();
    EXPECT_EQ(scenesLoaded(), 1);
    const std::string panel = "level_buy_panel/prompt_level" + std::to_string(r.levelNo);
    EXPECT_TRUE(h->active(panel));
    EXPECT_TRUE(h->active("level_buy_panel/blk"));
    EXPECT_FALSE(prompt.is_show_levelprompt);
}

TEST_P(NextLevelNeeds, WithTheItemBoughtTheLevelLoads) {
    const Requirement& r = GetParam();
    // Any of these keys at 1 is enough, whether it stands for a flag or for a quantity.
    fc::Prefs::setInt(r.key, 1);  // a bought flag, or a machine count of one
    winAndPressNext(r.levelNo);
    h->step();
    EXPECT_EQ(scenesLoaded(), 2);
    EXPECT_EQ(level::selected_level, r.levelNo);
    EXPECT_EQ(h->label("level_target"),
              "Level " + std::to_string(r.levelNo) + "  Target " + std::to_string(manager::levelTarget));
}

// Each pair is a level and the key that opens it. Both tests above run on each pair, once without
// the item and once with it.
INSTANTIATE_TEST_SUITE_P(Items, NextLevelNeeds,
                         ::testing::Values(Requirement{3, "is_redSas_bought"},
                                           Requirement{5, "LemonTeaMachine_quantity"},
                                           Requirement{8, "isCupcakeBought"}, Requirement{10, "isGujiaBought"},
                                           Requirement{12, "is_yellowSas_bought"},
                                           Requirement{17, "DrinkMachine_quantity"}, Requirement{21, "isCornBought"},
                                           Requirement{27, "is_greenSas_bought"}, Requirement{34, "isCakeBought"},
                                           Requirement{42, "isSandwichBought"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelNo); });

TEST_F(BreakfastLevel, ALevelThatNeedsNothingLoadsAtOnce) {
    play(3);
    untilClockRuns();
    finishLevel(70, 0.5f);
    h->advance(1.5);
    h->tap("Window-Completed/prompt/next");
    EXPECT_EQ(h->scene(), "mode1_new");
    EXPECT_EQ(level::selected_level, 4);
    // The scene name is the same before and after, so level 4's target is what shows that the new
    // level was loaded.
    EXPECT_EQ(manager::levelTarget, 120);
}

TEST_F(BreakfastLevel, AWonLevelsHomeLeadsToTheLevelScreenWithTheNextLevelOpen) {
    play(1);
    untilClockRuns();
    finishLevel(70, 0.5f);
    h->advance(1.5);
    h->tap("Window-Completed/prompt/home");
    h->advance(0.4);
    ASSERT_EQ(h->scene(), "home");
    h->step();
    // The win must show in two places: a filled star on level 1 and level 2 open for a press.
    EXPECT_TRUE(h->active("Items1/1/unlocked/star1/starFill"));
    EXPECT_TRUE(h->active("Items1/2/active"));
    h->tap("Items1/2");
    h->step();
    EXPECT_EQ(h->scene(), "mode1_new");
    EXPECT_EQ(level::selected_level, 2);
}

TEST_F(BreakfastLevel, ALockedLevelIsNotOpened) {
    play(7);
    level::selected_level = 9;  // locked: only level 1 is open in a fresh store
    loader().chkLevel();
    h->step(2);
    // 258 is still level 7's target: the locked selection neither loaded a level nor opened the
    // unlock prompt.
    EXPECT_EQ(manager::levelTarget, 258);
    EXPECT_FALSE(h->active("level_buy_panel/blk"));
}

TEST_F(BreakfastLevel, ReplayAfterAWinPlaysTheSameLevelAgain) {
    play(9);
    untilClockRuns();
    finishLevel(195, 0.5f);
    h->advance(1.5);
    level::selected_level = 30;  // the result's own label decides
    h->tap("Window-Completed/prompt/replay");
    h->advance(0.5);
    EXPECT_EQ(level::selected_level, 9);
    EXPECT_EQ(manager::levelTarget, 195);
    EXPECT_FALSE(loadLevels::isLevelComplete);
    // The clock starts from the level's full time again, and the completed flag, a static that
    // survives the load, has been cleared.
    EXPECT_EQ(h->label("sec"), "50");
}

TEST_F(BreakfastLevel, HomeLeadsToTheLevelScreenAfterItsWait) {
    play(2);
    untilClockRuns();
    // 10 coins are below the level's target of 45, so the failed prompt opens.
    finishLevel(10, 0.1f);
    EXPECT_TRUE(h->active("Window-Failed"));
    h->tap("Window-Failed/prompt/home");
    h->advance(0.3);
    // The wait ends between 0.3 and 0.4 seconds; until then the play scene stays.
    EXPECT_EQ(h->scene(), "mode1_new");
    h->advance(0.1);
    EXPECT_EQ(h->scene(), "home");
    h->step();
    EXPECT_TRUE(h->active("Items1/1/active"));
}

TEST_F(BreakfastLevel, TheResultPromptsShopButtonOpensTheShop) {
    play(2);
    untilClockRuns();
    finishLevel(10, 0.1f);
    h->tap("Window-Failed/prompt/store");
    // Unlike home, the shop opens without a wait, so no time is advanced before the check.
    EXPECT_EQ(h->scene(), "store");
}

}  // namespace
