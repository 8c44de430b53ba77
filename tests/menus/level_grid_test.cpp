/*
 * Stores saved arrays, opens a level screen and reads back which objects are shown, what the
 * labels say and which preferences were written. The arrays must be stored before the screen is
 * opened, because the grid takes its opening page and button looks from them. The later tests turn
 * pages by button and by direct call, and advance the clock by hand, since two pages are shown
 * while a turn lasts.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menus/LevelGrid.h"
#include "menus/levelstardata_forth.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace {

// One restaurant's level screen and its two preference keys, spelled out because their capitals
// differ between restaurants. A page holds ten levels: 50 on 5 pages, 60 on 6.
struct Screen {
    const char* scene;
    const char* unlockKey;
    const char* starKey;
    int levels;
    int pages;
};

const Screen kBreakfast{"home", "level_no_array", "level_star_array", 50, 5};
const Screen kCupcake{"home_cupcake", "Level_no_arrayCupcake", "Level_star_arrayCupcake", 60, 6};
const Screen kSalad{"levelScreen_saladbar", "Level_no_arraySaladBar", "Level_star_arraySaladBar", 60, 6};
const Screen kSea{"levelScreen_forth", "Level_no_array_forth", "Level_star_array_forth", 60, 6};

class LevelGridTest : public MenuTest {
protected:
    LevelGrid& grid() {
        auto* g = h->object("UI Root").getComponent<LevelGrid>();
        // Throwing fails the test with a message; ASSERT cannot be used in a function that returns
        // a value.
        if (!g) throw std::runtime_error("no level grid on \"UI Root\"");
        return *g;
    }
    // The pages shown now, 1-based.
    std::vector<int> shownPages(const Screen& s) {
        std::vector<int> shown;
        for (int p = 1; p <= s.pages; ++p)
            if (h->active("Items" + std::to_string(p))) shown.push_back(p);
        return shown;
    }
};

struct PageCase {
    const char* name;
    Screen screen;
    // The expected page is (open - 1) / 10 + 1 in integer division: 10 gives 1, 11 gives 2, 51
    // gives 6, and 0 gives 1 because -1 / 10 truncates to 0.
    int open;
    int page;
    // False when page is the screen's last: page 5 of 5 hides the button, page 5 of 6 keeps it.
    bool nextShown;
};

class OpeningPage : public LevelGridTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(OpeningPage, TheScreenOpensOnThePageOfTheNewestOpenLevel) {
    const PageCase& c = GetParam();
    storeOpen(c.screen.unlockKey, c.screen.levels, c.open);
    open(c.screen.scene);
    EXPECT_EQ(shownPages(c.screen), std::vector<int>{c.page});
    EXPECT_EQ(h->active("backBtn"), c.page > 1);
    EXPECT_EQ(h->active("nextBtn"), c.nextShown);
    if (c.page > 1) {
        EXPECT_EQ(h->object("Items" + std::to_string(c.page)).localPosition().x, LevelGrid::kPageX);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningPage,
                         ::testing::Values(PageCase{"Breakfast10", kBreakfast, 10, 1, true},
                                           PageCase{"Breakfast11", kBreakfast, 11, 2, true},
                                           PageCase{"Breakfast45", kBreakfast, 45, 5, false},
                                           PageCase{"Cupcake50", kCupcake, 50, 5, true},
                                           PageCase{"Salad51", kSalad, 51, 6, false},
                                           PageCase{"Sea0", kSea, 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelGridTest, ButtonsShowLockedOpenAndStarredLevels) {
    // Level 1 has three stars, level 2 has two, level 3 is open without stars and level 4 is
    // locked, which covers the looks "unlocked", "active" and "locked". The star total is 3 + 2 +
    // 0 + 0 = 5.
    PrefCodec::storeIntArray("level_no_array", {1, 1, 1, 0});
    PrefCodec::storeIntArray("level_star_array", {3, 2, 0, 0});
    open("home");
    EXPECT_TRUE(h->active("Items1/1/unlocked/star3/starFill"));
    EXPECT_TRUE(h->active("Items1/2/unlocked"));
    EXPECT_FALSE(h->active("Items1/2/active"));
    EXPECT_TRUE(h->active("Items1/2/unlocked/star2/starFill"));
    EXPECT_FALSE(h->active("Items1/2/unlocked/star3/starFill"));
    EXPECT_TRUE(h->active("Items1/3/active"));
    EXPECT_FALSE(h->active("Items1/3/unlocked"));
    EXPECT_FALSE(h->active("Items1/3/locked"));
    EXPECT_TRUE(h->active("Items1/4/locked"));
    EXPECT_FALSE(h->component<fc::Button>("Items1/4").enabled());
    EXPECT_EQ(h->label("TopBar/total_stars"), "5");
    EXPECT_EQ(h->label("TopBar/total_coins"), "999");
}

// Arrays shorter than the grid, as a damaged key or another save may leave them: read with zeros beyond.
TEST_F(LevelGridTest, ShortArraysReadTheMissingLevelsAsLockedAndAreNotRewritten) {
    // Level 2 is open but lies beyond the one-entry star array, so it counts as having no stars
    // and shows as active. Level 60 lies beyond both arrays and shows as locked. One level has
    // stars, hence the completed count of 1.
    PrefCodec::storeIntArray("Level_no_arrayCupcake", {1, 1});
    PrefCodec::storeIntArray("Level_star_arrayCupcake", {2});
    open("home_cupcake");
    EXPECT_TRUE(h->active("Items1/2/active"));
    EXPECT_TRUE(h->object("Items6/60/locked").activeSelf());  // on a hidden page
    EXPECT_EQ(h->label("TopBar/total_stars"), "2");
    EXPECT_EQ(PrefCodec::loadIntArray("Level_no_arrayCupcake"), (std::vector<int>{1, 1}));
    EXPECT_EQ(h->prefInt("noOfLevelsCompleted"), 1);
}

TEST_F(LevelGridTest, TheSeaFoodArraysAreFirstWrittenByItsScreen) {
    open("engine");
    // If the key existed already, the check after the second opening would not prove which screen
    // wrote it.
    ASSERT_FALSE(h->hasPref("Level_no_array_forth"));
    open("levelScreen_forth");
    std::vector<int> levelOne(60, 0);
    levelOne[0] = 1;
    EXPECT_EQ(PrefCodec::loadIntArray("Level_no_array_forth"), levelOne);
    EXPECT_EQ(levelstardata_forth::Level_star_array_forth, std::vector<int>(60, 0));
    EXPECT_TRUE(h->active("Items1/1/active"));
}

TEST_F(LevelGridTest, TheBreakfastBarReportsItsMilestonesOnEveryVisit) {
    PrefCodec::storeBool("isTestingId", true);
    storeOpen("level_no_array", 50, 30);
    storeStars("level_star_array", 50, 150);
    open("home");
    EXPECT_TRUE(PrefCodec::loadBool("complete30Levels"));
    EXPECT_TRUE(PrefCodec::loadBool("completeAllLevelsWith3Stars"));
    // The screen's achievement catch-up reports the same two flags once more.
    EXPECT_EQ(host().count("CallUnlockAchievements", {"achievement_30_levels_complete"}), 2);
    EXPECT_EQ(host().count("CallUnlockAchievements", {"achievement_50_levels_complete"}), 2);
}

TEST_F(LevelGridTest, OtherRestaurantsStoreTheirWonLevelsAndAllThreeStarsOnlyWhenEveryLevelHasThem) {
    // 177 stars fill 59 levels, one short of the full grid. The flag has to be read as false
    // before the second opening stores it as true.
    storeStars("Level_star_arraySaladBar", 60, 59 * 3);
    open("levelScreen_saladbar");
    EXPECT_EQ(h->prefInt("noOfLevelsCompleted"), 59);
    EXPECT_FALSE(PrefCodec::loadBool("completeAllLevelsWith3Stars"));
    storeStars("Level_star_arraySaladBar", 60, 60 * 3);
    open("levelScreen_saladbar");
    EXPECT_TRUE(PrefCodec::loadBool("completeAllLevelsWith3Stars"));
    storeStars("Level_star_array_forth", 60, 6);
    open("levelScreen_forth");
    // The restaurants share this key, so it now holds the sea food count, 6 / 3 = 2, and no longer
    // the salad bar's.
    EXPECT_EQ(h->prefInt("noOfLevelsCompleted"), 2);
}

// ---- page turning ----

TEST_F(LevelGridTest, ATurnShowsBothPagesForItsWaitThenSettlesOnTheNext) {
    open("home");
    h->tap("nextBtn");
    EXPECT_EQ(shownPages(kBreakfast), (std::vector<int>{1, 2}));
    EXPECT_EQ(h->component<fc::Animator>("Items1").getInteger("Go"), 1);
    EXPECT_EQ(h->component<fc::Animator>("Items2").getInteger("Come"), 1);
    EXPECT_TRUE(h->active("backBtn"));
    // The turn's wait is over by now: page 1 is hidden and page 2 rests at its final position.
    h->advance(0.3);
    EXPECT_EQ(shownPages(kBreakfast), std::vector<int>{2});
    EXPECT_EQ(h->object("Items2").localPosition().x, LevelGrid::kPageX);
}

TEST_F(LevelGridTest, NextThenBackWithinATurnKeepsOnePageShown) {
    open("home");
    h->tap("nextBtn");
    h->tap("backBtn");  // while page 1 still slides out
    h->advance(0.5);
    EXPECT_EQ(shownPages(kBreakfast), std::vector<int>{2});
    // currentPage counts from 0, so page 2 is index 1. The back press came during the turn and was
    // dropped, not queued.
    EXPECT_EQ(grid().currentPage(), 1);

    // From a later page too.
    h->tap("nextBtn");
    h->advance(0.5);
    h->tap("backBtn");
    h->tap("nextBtn");
    h->advance(0.5);
    EXPECT_EQ(shownPages(kBreakfast), std::vector<int>{2});
    EXPECT_TRUE(h->active("backBtn"));
    EXPECT_TRUE(h->active("nextBtn"));
}

TEST_F(LevelGridTest, TurningToTheEndsHidesTheirButtonAndNeverLeavesThePages) {
    open("home_cupcake");
    // Five turns lead from page 1 to 6. The 0.4 outlasts a turn; with a shorter pause the
    // following tap could be dropped.
    for (int i = 0; i < 5; ++i) {
        h->tap("nextBtn");
        h->advance(0.4);
    }
    EXPECT_EQ(shownPages(kCupcake), std::vector<int>{6});
    EXPECT_FALSE(h->active("nextBtn"));
    grid().next_btn();  // a press the hidden button cannot send
    h->advance(0.4);
    EXPECT_EQ(shownPages(kCupcake), std::vector<int>{6});

    h->tap("backBtn");
    EXPECT_TRUE(h->active("nextBtn"));
    h->advance(0.4);
    for (int i = 0; i < 4; ++i) {
        h->tap("backBtn");
        h->advance(0.4);
    }
    EXPECT_EQ(shownPages(kCupcake), std::vector<int>{1});
    EXPECT_FALSE(h->active("backBtn"));
    grid().back_btn();
    h->advance(0.4);
    EXPECT_EQ(grid().currentPage(), 0);
    EXPECT_EQ(shownPages(kCupcake), std::vector<int>{1});
}

}  // namespace
