/*
 * Exercises the dessert shop that opens inside a cupcake level, and the ways bought goods open
 * levels and show up in the scene. Purchases take coins from the stored Total_Cash and raise
 * counts in the preferences, while manager::totalCash holds a second copy of the coins that must
 * stay in step. The shop also stops time while it is open and has to leave an existing pause
 * alone. The later tests set purchase counts directly, then look at what the loader allows or
 * displays.
 */
#include "CupcakeLevelFixture.h"

#include "core/manager.h"
#include "menus/levelstardata_cupcake.h"
#include "platform/engine/Time.h"

namespace {

class CupcakeDessertShop : public CupcakeLevel {
protected:
    void open(int coins) {
        // Stored before play, so the scene is created with these coins.
        fc::Prefs::setInt("Total_Cash", coins);
        play(8);
        stopCustomers();
        pastTargetCard();
        loader().openPudding_prompt();
    }
};

// A box costs 110 coins. With 100 neither the coins nor the counts move; with 110 the coins fall
// to 0, ten sweet balls are added and the dessert count becomes 1.
TEST_F(CupcakeDessertShop, AFirstBoxOfSweetBallsNeedsItsWholePrice) {
    open(100);
    h->tap("ItemR1/buy_btn");
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 100);
    EXPECT_EQ(fc::Prefs::getInt("sweetBallCount_cupcake"), 0);
    EXPECT_EQ(fc::Prefs::getInt("PuddingBuyCount"), 0);

    // Raised while the shop is still open: the next tap must go by the current coins, not by those
    // it opened with.
    fc::Prefs::setInt("Total_Cash", 110);
    h->tap("ItemR1/buy_btn");
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 0);
    EXPECT_EQ(manager::totalCash, 0);
    EXPECT_EQ(fc::Prefs::getInt("sweetBallCount_cupcake"), 10);
    EXPECT_EQ(fc::Prefs::getInt("PuddingBuyCount"), 1);
    EXPECT_EQ(h->label("ItemR1/quantity"), "10");
}

// The dessert count the loader looks at every step is read again after every change of the preferences: the
// button goes as soon as the count is gone, and a count removed is written back as 0, as the first read does.
TEST_F(CupcakeDessertShop, TheDessertButtonGoesTheStepTheCountDoes) {
    fc::Prefs::setInt("PuddingBuyCount", 1);
    play(8);
    stopCustomers();
    pastTargetCard();
    h->step(3);
    EXPECT_TRUE(h->active("InGamePanels/PuddingBtn"));
    fc::Prefs::deleteKey("PuddingBuyCount");
    h->step();
    EXPECT_TRUE(fc::Prefs::hasKey("PuddingBuyCount"));
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(fc::Prefs::getInt("PuddingBuyCount", -1), 0);
    EXPECT_FALSE(h->active("InGamePanels/PuddingBtn"));
}

TEST_F(CupcakeDessertShop, TheLaterDessertsOpenInTurn) {
    fc::Prefs::setInt("PuddingBuyCount", 1);
    open(1000);
    EXPECT_TRUE(h->active("bg/Panel/ItemR2/Lock"));
    EXPECT_FALSE(h->active("bg/Panel/ItemR2/buy_btn"));
    // Called on the loader directly, because the row's buy button is hidden behind the lock. The
    // cookie costs 140, from 1000 to 860, and the colour candy below costs 160, from 860 to 700.
    loader().buy_cookie();
    EXPECT_EQ(fc::Prefs::getInt("PuddingBuyCount"), 2);
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 860);
    // The locks are checked after closing and reopening the shop, once the new count can show in
    // its rows.
    loader().cloasePudding_prompt();
    loader().openPudding_prompt();
    EXPECT_FALSE(h->active("bg/Panel/ItemR2/Lock"));
    EXPECT_TRUE(h->active("bg/Panel/ItemR2/buy_btn"));
    EXPECT_TRUE(h->active("bg/Panel/ItemR3/Lock"));
    loader().buy_colorCandy();
    EXPECT_EQ(fc::Prefs::getInt("PuddingBuyCount"), 3);
    EXPECT_EQ(fc::Prefs::getInt("colorcandyCount_cupcake"), 10);
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 700);
}

TEST_F(CupcakeDessertShop, PlayStandsStillWhileItIsOpenAndAPausedGameStaysPaused) {
    open(500);
    EXPECT_EQ(fc::Time::timeScale(), 0);
    const int clock = loader().tym_sec;
    h->advance(3);
    // Three seconds of stepping leave the level clock where it was, because the time scale is 0.
    EXPECT_EQ(loader().tym_sec, clock);
    loader().cloasePudding_prompt();
    EXPECT_EQ(fc::Time::timeScale(), 1);
    EXPECT_FALSE(h->active("PuddingBuy_inGame"));

    loader().pause_btn();
    h->advance(0.5);
    ASSERT_EQ(fc::Time::timeScale(), 0);
    loader().openPudding_prompt();
    loader().cloasePudding_prompt();
    // Closing has to bring back the time scale found at opening. Setting it to 1 regardless would
    // start the game behind the pause window.
    EXPECT_EQ(fc::Time::timeScale(), 0);
}

// After a purchase of 110 from 300 coins, 190 remain. A note of 15 must then give 205 in both
// places; if the in-memory copy were still 300, collecting the note would write 315 and return the
// price.
TEST_F(CupcakeDessertShop, APurchaseWhilePausedIsNotHandedBackByTheNextNote) {
    buyEverything();
    // Comes after buyEverything, so the coins start at 300 whatever the buying did to them.
    open(300);
    loader().cloasePudding_prompt();
    h->tap("InGamePanels/pause_btn");
    h->advance(0.5);
    ASSERT_EQ(fc::Time::timeScale(), 0);
    loader().openPudding_prompt();
    h->tap("ItemR1/buy_btn");
    ASSERT_EQ(fc::Prefs::getInt("Total_Cash"), 190);
    EXPECT_EQ(manager::totalCash, 190);
    h->tap("PuddingBuy_inGame/bg/close");
    // Closing the shop leaves the pause in force, so play goes on only after the resume button.
    EXPECT_EQ(fc::Time::timeScale(), 0);
    h->tap("Window-Paused/prompt/resume");
    h->advance(0.2);
    ASSERT_EQ(fc::Time::timeScale(), 1);

    fc::GameObject* c = seatCustomer(1, {"baseGreen", "baseFillGreen"});
    CupcakePlayer player(*h);
    player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
    player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
    player.dragOnto(player.cupcakeInProgress(), c);
    h->step(3);
    player.tap(fc::GameObject::findWithTag("cash"));
    h->step(2);
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 190 + 15);
    EXPECT_EQ(manager::totalCash, 190 + 15);
}

TEST_F(CupcakeLevel, TheNextLevelOpensOnlyWhenItsIngredientIsBought) {
    // Unlocks all sixty levels, which leaves the missing ingredient as the one thing that can hold
    // level 3 back.
    PrefCodec::storeIntArray("Level_no_arrayCupcake", std::vector<int>(60, 1));
    play(2);
    stopCustomers();
    pastTargetCard();
    onCashClickCupcake::currentCashAmount = manager::levelTarget;
    manager::isTimeOut = true;
    loader().levelCompleteConditons();
    h->advance(1.5);
    // Level 3 needs the first cream.
    h->tap("Window-Completed/prompt/next");
    h->step(2);
    EXPECT_EQ(h->scene(), "newGamePlay");
    // The selection has already moved to 3 although the scene still plays level 2, so chkLevel can
    // be called again once the cream is bought.
    EXPECT_EQ(level_cupcake::selected_level, 3);
    EXPECT_TRUE(h->active("level_buy_panel/prompt_level3"));

    fc::Prefs::setInt("creamBuyCount", 1);
    loader().chkLevel();
    h->step(2);
    EXPECT_EQ(dataEntry_cupcake::targetType, 1);
    EXPECT_EQ(manager::levelTarget, 105);  // level 3 is playing
}

TEST_F(CupcakeLevel, ALockedLevelDoesNotOpen) {
    play(2);
    level_cupcake::selected_level = 5;
    // Pays for an ingredient so that the refusal comes from the level being locked, not from a
    // missing purchase.
    fc::Prefs::setInt("icingBuyCount", 1);
    loader().chkLevel();
    h->step(2);
    EXPECT_EQ(manager::levelTarget, 75);  // still level 2
}

struct Shown {
    const char* key;
    int count;
    // Scene paths that must be active and inactive; an empty list checks nothing in that
    // direction.
    std::vector<const char*> shown, hidden;
};
void PrintTo(const Shown& c, std::ostream* os) { *os << c.key << " " << c.count; }

class CupcakeVisibility : public CupcakeLevel, public ::testing::WithParamInterface<Shown> {};

TEST_P(CupcakeVisibility, ShowsWhatIsBought) {
    // Set before play, because the scene decides at creation what to show.
    fc::Prefs::setInt(GetParam().key, GetParam().count);
    play(8);
    for (const char* p : GetParam().shown) EXPECT_TRUE(h->active(p)) << p;
    for (const char* p : GetParam().hidden) EXPECT_FALSE(h->active(p)) << p;
}

// A count opens goods in a fixed order: baseBuyCount 2 shows basePink but still hides baseChoco,
// and savinPotCount 1 shows the first saving place and hides the other two.
INSTANTIATE_TEST_SUITE_P(
    Counts, CupcakeVisibility,
    ::testing::Values(
        Shown{"baseBuyCount", 1, {"station/0/baseGreen"}, {"station/0/basePink", "station/0/baseChoco"}},
        Shown{"baseBuyCount", 2, {"station/0/basePink"}, {"station/0/baseChoco"}},
        Shown{"creamBuyCount", 0, {}, {"station/2/creamWhite", "station/2/creamPink"}},
        Shown{"icingBuyCount", 3, {"station/3/icingBlue", "station/3/icingRed"}, {}},
        Shown{"PuddingBuyCount", 2, {"bowls/ReadyToServe_2"}, {"bowls/ReadyToServe_3"}},
        Shown{"savinPotCount", 1, {"savingPos/savingPos1"}, {"savingPos/savingPos2", "savingPos/savingPos3"}},
        Shown{"toppingsBuyCount", 7, {"station/5/topingVoilet", "station/5/topingHeart"}, {}}));

}  // namespace

namespace {

TEST_F(CupcakeLevel, TheUnlockPanelHasAPromptForEveryLevelThatNeedsAnIngredient) {
    play(1);
    int needing = 0;
    for (int levelNo = 1; levelNo <= 60; ++levelNo) {
        const bool needs = loadLevelsCupcake::requirementOf(levelNo).key != nullptr;
        needing += needs ? 1 : 0;
        // Tested in both directions, so a prompt without a requirement fails just like a
        // requirement without a prompt. The prompts need to exist, not to be visible.
        EXPECT_EQ(h->exists("level_buy_panel/prompt_level" + std::to_string(levelNo)), needs) << "level " << levelNo;
    }
    // Fixes the total as well, since the loop would still pass if a requirement and its prompt
    // vanished together.
    EXPECT_EQ(needing, 19);
}

}  // namespace
