/*
 * Checks the breakfast shop by loading its scene over chosen stored values, pressing rows and
 * comparing coins, labels, covers and stored keys afterwards. A parameterized test walks the
 * catalogue, where a row names its object, its key, its prices and, where needed, the keys that
 * must be stored before it is on sale. The remaining tests cover what a single row cannot show:
 * the fresh install, covers, refills, achievement steps, damaged values, page arrows and leaving
 * the shop. Stored values join the steps, so whatever the scene reads while loading has to be
 * stored before open.
 */
#include "StoreFixture.h"
#include "core/PrefCodec.h"
#include "menus/level.h"
#include "menus/levelstardata.h"
#include "services/AchievementIds.h"

namespace {

class BreakfastStore : public StoreScene {
protected:
    // Hides the base version so that the tests here name only stored values. Without an argument
    // the map is empty, which is what the fresh-install test relies on.
    void open(const std::map<std::string, int>& prefs = {}) { StoreScene::open("store", prefs); }
};

class BreakfastStoreRows : public BreakfastStore, public ::testing::WithParamInterface<StoreRow> {};

// A row's unlock keys go in before the scene loads because a covered row ignores presses: the
// LemonTeaMachine upgrade sells nothing while LemonTeaMachine_quantity is 0.
TEST_P(BreakfastStoreRows, SellEachStepAtItsPriceUpToTheMaximum) {
    open(GetParam().unlock);
    expectSellsByItsRule(GetParam());
}

// Prices stand in order of purchase, so level 0 pays the first entry, here 300. Several rows share
// a list, and changing one entry changes what all of them expect.
const std::vector<int> kMachine{300, 1000, 3000, 8000};
const std::vector<int> kDrink{300, 800, 2500, 5000};
const std::vector<int> kTopping{500, 1500, 3000, 5000};
const std::vector<int> kDessert{500, 1000, 1500, 3000};

// In a counted row the number after the key is the count a fresh install starts from, and the
// prices begin with the next piece: toasters start at 1, so 1000 buys the second, while lemon tea
// starts at 0, so 200 buys the first. In a refill row the two numbers are the first price and the
// later one, 250 and then 89 for the cupcake.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, BreakfastStoreRows,
    ::testing::Values(upgradeRow("Page_1/Sprite1", "ToasterMachine_Upgrade_No", kMachine),
                      upgradeRow("Page_1/Sprite2", "HoneyTeaMachine_Upgrade_No", kMachine),
                      upgradeRow("Page_1/Sprite3", "LemonTeaMachine_Upgrade_No", kMachine,
                                 {{"LemonTeaMachine_quantity", 1}}),
                      upgradeRow("Page_1/Sprite4", "DrinkMachine_Upgrade_No", {500, 1200, 4000, 8000},
                                 {{"DrinkMachine_quantity", 1}}),
                      upgradeRow("Page_2/Sprite1", "toast_Upgrade_No", kDrink),
                      upgradeRow("Page_2/Sprite2", "honeyTea_Upgrade_No", kDrink),
                      upgradeRow("Page_2/Sprite3", "lemonTea_Upgrade_No", kDrink, {{"LemonTeaMachine_quantity", 2}}),
                      upgradeRow("Page_2/Sprite4", "coldDrink_Upgrade_No", kDrink, {{"DrinkMachine_quantity", 1}}),
                      upgradeRow("Page_3/Sprite1", "yellowSas_Upgrade_No", kTopping, {{"is_yellowSas_bought", 1}}),
                      upgradeRow("Page_3/Sprite2", "redSas_Upgrade_No", kTopping, {{"is_redSas_bought", 1}}),
                      upgradeRow("Page_3/Sprite3", "greenSas_Upgrade_No", kTopping, {{"is_greenSas_bought", 1}}),
                      upgradeRow("Page_3/Sprite4", "cupcake_upgrade_No", kDessert, {{"isCupcakeBought", 1}}),
                      upgradeRow("Page_4/Sprite1", "gujia_upgrade_No", kDessert, {{"isGujiaBought", 1}}),
                      upgradeRow("Page_4/Sprite2", "corn_upgrade_No", kDessert, {{"isCornBought", 1}}),
                      upgradeRow("Page_4/Sprite3", "cake_upgrade_No", kDessert, {{"isCakeBought", 1}}),
                      upgradeRow("Page_4/Sprite4", "sandwich_upgrade_No", kDessert, {{"isSandwichBought", 1}}),
                      countedRow("Page_1/buy toster", "ToasterMachine_quantity", 1, {1000, 5000}),
                      countedRow("Page_1/buy honey tea", "HoneyTeaMachine_quantity", 1, {1500, 5000}),
                      countedRow("Page_1/buy lemon tea", "LemonTeaMachine_quantity", 0, {200, 3000}),
                      countedRow("Page_1/buy coldDrink", "DrinkMachine_quantity", 0, {700}),
                      countedRow("Page_2/buy_plate", "breadPlate_Number", 1, {500, 1000, 1500, 3000, 5000}),
                      oneTimeRow("Page_1/buy yellow", "is_yellowSas_bought", 350),
                      oneTimeRow("Page_1/buy red", "is_redSas_bought", 100),
                      oneTimeRow("Page_1/buy salad", "is_greenSas_bought", 2000),
                      refillRow("Page_1/buy cupcake", "cupcake_quantity", "isCupcakeBought", 250, 89),
                      refillRow("Page_2/buy gugiya", "gujia_quantity", "isGujiaBought", 250, 89),
                      refillRow("Page_2/buy corn", "corn_quantity", "isCornBought", 1200, 89),
                      refillRow("Page_2/buy cake", "cake_quantity", "isCakeBought", 1500, 89),
                      refillRow("Page_2/buy sandwitch", "sandwich_quantity", "isSandwichBought", 3000, 89)));

// The coins run 999 - 300 = 699 for the upgrade, stay at 699 when the 1000 toaster is refused, and
// end at 699 - 200 = 499.
TEST_F(BreakfastStore, AFreshInstallIsOfferedOnlyWhatItDoesNotOwn) {
    open();  // no key at all: the shop seeds its own starting values
    EXPECT_EQ(coins(), 999);
    EXPECT_EQ(h->label("Total_cash"), "999");
    const std::string toaster = items("Page_1/buy toster");
    EXPECT_EQ(badge(toaster), "1");
    EXPECT_EQ(price(toaster), "1000");
    EXPECT_EQ(badge(items("Page_2/buy_plate")), "1");
    EXPECT_EQ(price(items("Page_2/buy_plate")), "500");
    EXPECT_EQ(badge(items("Page_1/buy lemon tea")), "0");

    // The starting coins buy the toaster upgrade and the coffee machine, not a second toaster.
    press(upgrades("Page_1/Sprite1"));
    EXPECT_EQ(coins(), 699);
    press(toaster);
    EXPECT_TRUE(noCoinPrompt());
    EXPECT_EQ(h->prefInt("ToasterMachine_quantity"), 1);
    closeNoCoinPrompt();
    press(items("Page_1/buy lemon tea"));
    EXPECT_EQ(h->prefInt("LemonTeaMachine_quantity"), 1);
    EXPECT_EQ(coins(), 499);
    // One upgrade and one purchase went through, so one clip of each kind is expected; the refused
    // toaster adds neither.
    EXPECT_EQ(timesPlayed("itemUpgrade"), 1);
    EXPECT_EQ(timesPlayed("itemBuy"), 1);
}

TEST_F(BreakfastStore, ACoveredUpgradeCannotBePressedUntilItsPageIsFilledAfterThePurchase) {
    open({{"Total_Cash", 5000}});
    const std::string coffee = upgrades("Page_1/Sprite3");
    EXPECT_TRUE(shown(coffee + "/Bar"));
    // The 5000 coins would cover the first step of 300, so only the cover can be what stops this
    // press.
    press(coffee);
    EXPECT_EQ(coins(), 5000);
    EXPECT_EQ(h->prefInt("LemonTeaMachine_Upgrade_No"), 0);

    press(items("Page_1/buy lemon tea"));
    EXPECT_EQ(coins(), 4800);
    h->tap("tab_upgrades");  // the page is filled again when its tab is pressed
    EXPECT_FALSE(shown(coffee + "/Bar"));
    press(coffee);
    EXPECT_EQ(h->prefInt("LemonTeaMachine_Upgrade_No"), 1);
    EXPECT_EQ(coins(), 4500);
}

// The 100 coins are exactly the price. The scene is then loaded directly instead of through open,
// so the second visit sees only what the purchase itself stored, and the matching upgrade on
// Page_3 has lost its cover.
TEST_F(BreakfastStore, ABoughtToppingShowsItsMarkAndCoverAtEveryVisit) {
    open({{"Total_Cash", 100}});
    press(items("Page_1/buy red"));
    EXPECT_EQ(coins(), 0);
    h->load("store");
    h->step();
    const std::string red = items("Page_1/buy red");
    EXPECT_TRUE(maxed(red));
    EXPECT_TRUE(shown(red + "/Bar"));
    EXPECT_FALSE(shown(upgrades("Page_3/Sprite2") + "/Bar"));
}

TEST_F(BreakfastStore, ARefillNeedsTheFirstPurchaseFirst) {
    open({{"Total_Cash", 200}});
    const std::string cupcake = items("Page_1/buy cupcake");
    EXPECT_EQ(price(cupcake), "250");
    press(cupcake);  // 200 covers a refill but not the first purchase
    EXPECT_TRUE(noCoinPrompt());
    EXPECT_EQ(h->prefInt("cupcake_quantity"), 0);
    EXPECT_EQ(badge(cupcake), "0");
}

// Two counters with different rules. Corn counts its first purchase, so ten presses complete a
// round; cake counts refills only, so ten presses reach 9 and the eleventh completes it. A
// completed round sets the counter back to 0 and reports one step.
TEST_F(BreakfastStore, EveryTenthCornPurchaseAndEveryTenthCakeRefillIsAnAchievementStep) {
    PrefCodec::storeBool("isTestingId", true);
    open({{"Total_Cash", 1199}});
    press(items("Page_2/buy corn"));
    EXPECT_TRUE(noCoinPrompt());
    // A refused purchase must not move the counter, or the ten presses below would end at 1
    // instead of 0.
    EXPECT_EQ(h->prefInt("corn_buyCount"), 0);
    closeNoCoinPrompt();

    // Ample for both rows: corn takes 1200 + 9 * 89 = 2001 and cake 1500 + 10 * 89 = 2390.
    setCoins(100000);
    auto steps = [](const char* id) {
        return fc::DesktopHost::standIn().count("CallUnlockIncrementalAchievements", {id, "1"});
    };
    for (int i = 0; i < 10; ++i) press(items("Page_2/buy corn"));  // the first purchase and nine refills
    EXPECT_EQ(h->prefInt("corn_buyCount"), 0);
    // A counter of 0 is also its starting value, so only the reported step proves that the round
    // was completed.
    EXPECT_EQ(steps(AchievementIds::cornBought), 1);

    for (int i = 0; i < 10; ++i) press(items("Page_2/buy cake"));  // the first purchase does not count
    EXPECT_EQ(h->prefInt("cake_buyCount"), 9);
    EXPECT_EQ(steps(AchievementIds::cakeBought), 0);
    press(items("Page_2/buy cake"));
    EXPECT_EQ(h->prefInt("cake_buyCount"), 0);
    EXPECT_EQ(steps(AchievementIds::cakeBought), 1);
}

// Each value lies outside its range: level 9 reads as the maximum and level -3 as 0, a toaster
// count of 0 reads as 1, and 40 plates read as the maximum. A row at its maximum must take no
// coins.
TEST_F(BreakfastStore, DamagedLevelsAndCountsReadAsTheNearestValidValue) {
    open({{"Total_Cash", 100000},
          {"ToasterMachine_Upgrade_No", 9},
          {"HoneyTeaMachine_Upgrade_No", -3},
          {"ToasterMachine_quantity", 0},
          {"breadPlate_Number", 40}});
    const std::string toasterUp = upgrades("Page_1/Sprite1");
    EXPECT_TRUE(maxed(toasterUp));
    press(toasterUp);
    EXPECT_EQ(coins(), 100000);

    const std::string teaUp = upgrades("Page_1/Sprite2");
    EXPECT_EQ(price(teaUp), "300");
    press(teaUp);
    // The purchase builds on the corrected level: 0 + 1 = 1 is stored, not -3 + 1 = -2.
    EXPECT_EQ(h->prefInt("HoneyTeaMachine_Upgrade_No"), 1);
    EXPECT_EQ(coins(), 99700);

    // Owning fewer toasters than a fresh install reads as the first one owned.
    const std::string toaster = items("Page_1/buy toster");
    EXPECT_EQ(price(toaster), "1000");
    press(toaster);
    EXPECT_EQ(h->prefInt("ToasterMachine_quantity"), 2);
    EXPECT_EQ(coins(), 98700);

    const std::string plate = items("Page_2/buy_plate");
    EXPECT_TRUE(maxed(plate));
    press(plate);
    EXPECT_EQ(coins(), 98700);
}

// The upgrades have four pages and the items two, so the right arrow goes after three presses on
// one panel and after a single press on the other. The tab of the open panel cannot be pressed. A
// frame is run after each tap before the arrows are read.
TEST_F(BreakfastStore, TabsShowOnePageAndTheArrowsFollowTheScrolledPage) {
    open();
    EXPECT_TRUE(h->active("Panel_Upgrades"));
    EXPECT_FALSE(h->active("Panel_items"));
    EXPECT_FALSE(h->component<fc::Button>("tab_upgrades").interactable);
    EXPECT_TRUE(h->active("right_btn_upgrade"));
    EXPECT_FALSE(h->active("left_btn_upgrade"));
    for (int page = 2; page <= 4; ++page) {
        h->tap("right_btn_upgrade");
        h->step();
        EXPECT_TRUE(h->active(upgrades("Page_" + std::to_string(page) + "/Sprite1")));
        EXPECT_TRUE(h->active("left_btn_upgrade"));
    }
    EXPECT_FALSE(h->active("right_btn_upgrade"));

    h->tap("tab_items");
    h->step();
    EXPECT_FALSE(h->active("Panel_Upgrades"));
    EXPECT_TRUE(h->component<fc::Button>("tab_upgrades").interactable);
    EXPECT_TRUE(h->active("right_btn_items"));
    EXPECT_FALSE(h->active("left_btn_items"));
    h->tap("right_btn_items");
    h->step();
    EXPECT_FALSE(h->active("right_btn_items"));
    EXPECT_TRUE(h->active("left_btn_items"));
}

// Indexes 0 and 49 count, giving 3 + 2 = 5; including index 50 would give 8. The loaded array
// still keeps all 60 entries, so the limit belongs to the sum and not to the loading.
TEST_F(BreakfastStore, TheStarLabelSumsTheFirstFiftyLevels) {
    std::vector<int> stars(60, 0);
    stars[0] = 3;
    stars[49] = 2;
    stars[50] = 3;  // past the breakfast bar's levels
    PrefCodec::storeIntArray(levelstardata::kStarKey, stars);
    open();
    EXPECT_EQ(h->label("Total_stars"), "5");
    EXPECT_EQ(levelstardata::Level_star_array.size(), 60u);
}

TEST_F(BreakfastStore, BackAndTheBackKeyLeadToTheLevelScreen) {
    open();
    h->tap("back");
    EXPECT_EQ(timesPlayed("btnclick"), 1);
    EXPECT_EQ(h->scene(), "home");

    open();
    // Drops earlier clips, so that the count of 0 below speaks for the back key alone.
    fc::Audio::clearPlayed();
    h->key("escape");
    EXPECT_EQ(h->scene(), "home");
    EXPECT_EQ(timesPlayed("btnclick"), 0);
}

// Follows a purchase across scenes: the shop stores a count of 2, and the play scene shows
// toaster2 but not toaster3. The level is selected before the play scene loads.
TEST_F(BreakfastStore, ASecondToasterBoughtHereStandsInTheNextLevel) {
    open({{"Total_Cash", 1000},
          {"isTutorial", 0},
          {"isCoffeeTutorial", 0},
          {"isBurnTutorial", 0},
          {"isbreadBurnTutorial", 0}});
    press(items("Page_1/buy toster"));
    EXPECT_EQ(coins(), 0);
    level::selected_level = 4;
    h->load("mode1_new");
    h->step();
    EXPECT_TRUE(h->active("toaster2"));
    EXPECT_FALSE(h->active("toaster3"));
}

}  // namespace
