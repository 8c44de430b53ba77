/*
 * Runs the salad bar's levels without customers and checks their table, clock, stars, unlocks,
 * high score and the ways out of the result. A test selects a level through play, ends it through
 * win or a timeout, and reads the outcome from the preference store or the scene. The selected
 * level, the cash and the end-of-customers flag are statics shared with the scene, so play writes
 * the level before loading and win writes the rest before stepping. Where a result button is
 * pressed after a win, closeAd has to come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "core/PrefCodec.h"
#include "core/manager.h"
#include "customers/customer_generator_saladBar.h"
#include "customers/onCashClick_saladBar.h"
#include "levels/DataEntry_saladBar.h"
#include "levels/SaladBarLevelTable.h"
#include "levels/loadLevels_saladBar.h"
#include "menus/level_saladBar.h"
#include "platform/ads/StandInAds.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "shops/showLevelPrompt_saladBar.h"
#include "support/GameHarness.h"

namespace {

// The salad bar's play scene at a chosen level, with no customers walking in: the level cash and the end of
// the customers are set by the tests.
class SaladBarLevel : public ::testing::Test {
protected:
    void SetUp() override {
        fc::StandInAds::get().reset();
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
    }

    // The interstitial after the result, or its loading bar, covers the prompt until it goes.
    void closeAd() {
        // Steps at most 20 simulated seconds, pressing close on any full-screen ad. The first 60
        // steps cannot end the loop, because the ad may not have opened yet and an empty screen
        // would look like a closed one.
        for (int i = 0; i < fc::Session::stepsFor(20); ++i) {
            if (fc::StandInAds::get().fullScreen()) fc::StandInAds::get().pressClose();
            if (!h->active("AdLoading/InterLoadingPrompt") && !fc::StandInAds::get().fullScreen() && i > 60) break;
            h->step();
        }
    }

    void play(int levelNo) {
        // Written before the load, since the scene builds the level from this value.
        level_saladBar::selected_level = levelNo;
        h->load("saladBar_gameplay");
        if (auto* generator = h->find("customerGenerator")) generator->setActive(false);
        h->step();
    }

    // Looked up on each call, because play replaces the scene and a kept reference would point
    // into the old one.
    DataEntry_saladBar& table() { return h->component<DataEntry_saladBar>("levelLoader"); }

    // The cash is exactly the target, so the level is won at any fill and the fill decides the
    // stars. The last wait covers the star sequence and the save, so stars and unlocks can be read
    // on return.
    void win(float fill = 1.0f) {
        onCashClick_saladBar::currentCashAmount = manager::levelTarget;
        h->component<fc::Image>("BarFill").fillAmount = fill;
        customer_generator_saladBar::allCustomersDone = true;
        h->step();
        h->advance(1.5);
    }

    std::vector<int> unlocks() const { return PrefCodec::loadIntArray(loadLevels_saladBar::kUnlockKey); }
    std::vector<int> stars() const { return PrefCodec::loadIntArray(loadLevels_saladBar::kStarKey); }

    std::unique_ptr<GameHarness> h;
};

// The clock shows the table's seconds less the cut of the level's range.
struct ClockCase {
    int levelNo;
    const char* mint;
    const char* sec;
};

class SaladBarClock : public SaladBarLevel, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SaladBarClock, StartsAtTheLevelsTimeAtOnce) {
    play(GetParam().levelNo);
    EXPECT_EQ(h->label("mint"), GetParam().mint);
    EXPECT_EQ(h->label("sec"), GetParam().sec);
    // No intro: the clock is running from the first step and the shutter is not shown.
    EXPECT_EQ(h->component<loadLevels_saladBar>("levelLoader").runningRoutines("timer"), 1);
    EXPECT_FALSE(h->active("shutter"));
    EXPECT_TRUE(h->active("pause_btn"));
}

// The labels are minutes and seconds after the cut. Level 31 shows "04" and "23", which is 263
// seconds.
INSTANTIATE_TEST_SUITE_P(Ranges, SaladBarClock,
                         ::testing::Values(ClockCase{1, "00", "30"}, ClockCase{7, "01", "22"}, ClockCase{8, "01", "17"},
                                           ClockCase{15, "01", "52"}, ClockCase{16, "01", "51"},
                                           ClockCase{25, "01", "24"}, ClockCase{31, "04", "23"},
                                           ClockCase{60, "07", "20"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.levelNo); });

TEST_F(SaladBarLevel, EveryLevelOpensWithItsTablesTargetCustomersAndOrders) {
    for (int levelNo = 1; levelNo <= DataEntry_saladBar::kLevelCount; ++levelNo) {
        // One test covers the whole table, so the trace names the level in which a check failed.
        SCOPED_TRACE("level " + std::to_string(levelNo));
        play(levelNo);
        const SaladBarLevelRow& row = kSaladBarLevels[levelNo - 1];
        EXPECT_EQ(manager::levelTarget, row.target);
        EXPECT_EQ(manager::levelMaximumMoney, row.maxMoney);
        EXPECT_EQ(manager::totalCustomers, row.customers);
        // Minutes and seconds are joined again for the comparison: level 1 has 0 * 60 + 30 = 30.
        EXPECT_EQ(manager::levelTimeMint * 60 + manager::levelTimeSec, DataEntry_saladBar::levelSeconds(levelNo));
        EXPECT_EQ(h->label("remaingCustomer"), std::to_string(row.customers));

        // The lists hold exactly the table's groups and items, whatever the shuffle did.
        std::vector<int> groups = table().custOrderNO, items = table().itemsArray;
        std::sort(groups.begin(), groups.end());
        std::sort(items.begin(), items.end());
        std::vector<int> wantGroups, wantItems;
        // The expected lists are built in ascending order, withOrder[g] copies of each g, so they
        // can be compared directly with the sorted ones.
        for (int g = 0; g < 3; ++g) wantGroups.insert(wantGroups.end(), row.withOrder[g], g);
        for (int code = 0; code < 10; ++code) wantItems.insert(wantItems.end(), row.items[code], code);
        EXPECT_EQ(groups, wantGroups);
        EXPECT_EQ(items, wantItems);
    }
}

TEST_F(SaladBarLevel, EachItemCodeHasAnOrderEntryOfItsDishName) {
    play(1);
    // A code is an index into the order entries and also the key to a dish name. If the two
    // drifted apart, customers would order one dish and show another.
    for (int code = 0; code < DataEntry_saladBar::kItemCodes; ++code)
        EXPECT_EQ(table().templateName(code), DataEntry_saladBar::dishNameOf(code)) << "code " << code;
}

TEST_F(SaladBarLevel, WinningLevel59OpensLevel60) {
    play(59);
    win();
    std::vector<int> open = unlocks();
    // There are 60 entries for levels 1 to 60, so index 59 is the last level. The size is asserted
    // first because the next line indexes without a check.
    ASSERT_EQ(open.size(), 60u);
    EXPECT_EQ(open[59], 1);
    EXPECT_TRUE(h->active("Window-Completed/prompt/next"));
    EXPECT_EQ(stars().at(58), 3);
}

TEST_F(SaladBarLevel, WinningLevel60KeepsTheUnlocksSavesItsStarsAndHidesNext) {
    std::vector<int> before(60, 1);
    before[30] = 0;  // a gap the win must not fill
    PrefCodec::storeIntArray(loadLevels_saladBar::kUnlockKey, before);
    play(60);
    win(0.8f);
    // The whole array is compared, so both a filled gap and an added 61st entry would be noticed.
    EXPECT_EQ(unlocks(), before);
    EXPECT_EQ(stars().at(59), 2);
    // There is no level after 60 to go to; replay stays available.
    EXPECT_FALSE(h->active("Window-Completed/prompt/next"));
    EXPECT_TRUE(h->active("Window-Completed/prompt/replay"));
}

TEST_F(SaladBarLevel, LevelsAbove50TakeTheUpperStarBand) {
    play(55);
    // At level 55 a fill of 0.94 is not yet enough for the third star.
    win(0.94f);
    EXPECT_EQ(stars().at(54), 2);
}

TEST_F(SaladBarLevel, HighScoreGrowsByTheLevelCashOnceWhileNotesLieOnTheCounter) {
    play(3);
    fc::GameObject* note = fc::GameObject::create("1");
    note->setTag("cash");
    onCashClick_saladBar::currentCashAmount = 120;
    // The time is up, but an object tagged as cash holds the end of the level back so the player
    // can still collect it.
    manager::isTimeOut = true;
    h->step(5);
    EXPECT_FALSE(loadLevels_saladBar::isLevelComplete);
    EXPECT_EQ(h->prefInt("HighScore"), 0);
    // Changing the tag takes the note out of the count, as if it had been picked up.
    note->setTag("empty");
    h->step(5);
    EXPECT_TRUE(loadLevels_saladBar::isLevelComplete);
    // Five more steps have passed, and the cash was added once: 120, not a multiple of it.
    EXPECT_EQ(h->prefInt("HighScore"), 120);
}

TEST_F(SaladBarLevel, NextAfterLevel10WithoutTheKettleOpensTheUnlockPromptForLevel11) {
    play(10);
    win();
    // The ad or its loading panel would take the press meant for the next button.
    closeAd();
    h->tap("Window-Completed/prompt/next");
    h->step(2);
    EXPECT_EQ(h->scene(), "saladBar_gameplay");
    EXPECT_EQ(h->component<showLevelPrompt_saladBar>("level_buy_panel").prompt_no, 11);
    EXPECT_TRUE(h->active("level_buy_panel/prompt_level11"));
    // The selection has already moved to 11 although the scene has not been loaded again.
    EXPECT_EQ(level_saladBar::selected_level, 11);
}

TEST_F(SaladBarLevel, NextAfterLevel10WithTheKettleLoadsLevel11) {
    fc::Prefs::setInt("hotTeaCount_saladBar", 1);
    play(10);
    win();
    closeAd();
    h->tap("Window-Completed/prompt/next");
    h->step(2);
    EXPECT_EQ(level_saladBar::selected_level, 11);
    // Row 10 of the table is level 11, so this target shows that the new level was really loaded.
    EXPECT_EQ(manager::levelTarget, kSaladBarLevels[10].target);
    EXPECT_FALSE(loadLevels_saladBar::isLevelComplete);
}

TEST_F(SaladBarLevel, HomeFromTheFailedPromptGoesToTheLevelScreen) {
    play(2);
    // The time runs out with no customers served, which leads to the failed prompt.
    manager::isTimeOut = true;
    h->step(2);
    ASSERT_TRUE(h->active("Window-Failed"));
    h->tap("Window-Failed/prompt/home");
    h->advance(0.5);
    EXPECT_EQ(h->scene(), "levelScreen_saladbar");
}

}  // namespace
