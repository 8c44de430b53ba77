/*
 * Opens the sea-food shop with chosen saved values and a chosen number of open levels, then checks
 * prices, stored counts, covers and locks. Unlike the salad bar tests, open also writes level
 * progress, because item rows here stay locked until a certain level is open. One parameterised
 * test sells the catalogue rows step by step, and separate tests cover a fresh install, the pizza
 * machine's second flag, the second candy's portions and the level locks.
 */
#include "StoreFixture.h"
#include "core/PrefCodec.h"

namespace {

class SeaFoodStore : public StoreScene {
protected:
    // Progress is saved before the scene loads. The default of 60 open levels keeps locks out of
    // tests that are not about them.
    void open(const std::map<std::string, int>& prefs = {}, int openLevelCount = 60) {
        openLevels("Level_no_array_forth", openLevelCount);
        StoreScene::open("store_forth", prefs);
    }
};

class SeaFoodStoreRows : public SeaFoodStore, public ::testing::WithParamInterface<StoreRow> {};

TEST_P(SeaFoodStoreRows, SellEachStepAtItsPriceUpToTheMaximum) {
    // Prefs from the row lift its cover before the first press; rows without any are sold from at
    // once.
    open(GetParam().unlock);
    expectSellsByItsRule(GetParam());
}

// Price ladders shared by several rows. A change to one moves the expected prices of each row that
// names it.
const std::vector<int> kMachine{1000, 3000, 5000, 8000};
const std::vector<int> kPizza{500, 1000, 3000, 5000};
const std::vector<int> kTopping{500, 1200, 3500, 6000};

// The number in a counted row is what the player owns before buying. The boiler starts at 1 and
// has two prices, so it ends at 3; the pizza machine starts at 0 and has three, so it also ends at
// 3.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SeaFoodStoreRows,
    ::testing::Values(
        upgradeRow("Page_1/Sprite1", "potUpgradeNo_forth", {1500, 2500, 6000, 9000}),
        upgradeRow("Page_1/Sprite2", "drinkMachine1UpgradeNo_forth", kMachine),
        upgradeRow("Page_1/Sprite3", "drinkMachine2UpgradeNo_forth", kMachine, {{"tea_count_forth", 2}}),
        upgradeRow("Page_1/Sprite4", "pizzaMachineUpgradeNo_forth", kMachine, {{"pizza_count_forth", 1}}),
        upgradeRow("Page_2/Sprite1", "food1UpgradeNo_forth", kMachine),
        upgradeRow("Page_2/Sprite2", "food2UpgradeNo_forth", kMachine, {{"isfood2Bought_forth", 1}}),
        upgradeRow("Page_2/Sprite3", "food3UpgradeNo_forth", kMachine, {{"isfood3Bought_forth", 1}}),
        upgradeRow("Page_2/Sprite4", "pizzaUpgradeNo_forth", kPizza, {{"pizza_count_forth", 2}}),
        upgradeRow("Page_3/Sprite1", "pizzaTopping1UpgradeNo_forth", kTopping, {{"ispizzaTop1_Bought_forth", 1}}),
        upgradeRow("Page_3/Sprite2", "pizzaTopping2UpgradeNo_forth", kTopping, {{"ispizzaTop2_Bought_forth", 1}}),
        upgradeRow("Page_3/Sprite3", "pizzaTopping3UpgradeNo_forth", kTopping, {{"ispizzaTop3_Bought_forth", 1}}),
        upgradeRow("Page_3/Sprite4", "mt1UpgradeNo_forth", kTopping, {{"isTopping1Bought_forth", 1}}),
        upgradeRow("Page_4/Sprite1", "mt2UpgradeNo_forth", kTopping, {{"isTopping2Bought_forth", 1}}),
        upgradeRow("Page_4/Sprite2", "mt3UpgradeNo_forth", kTopping, {{"isTopping3Bought_forth", 1}}),
        upgradeRow("Page_4/Sprite3", "mt4UpgradeNo_forth", kTopping, {{"isTopping4Bought_forth", 1}}),
        upgradeRow("Page_4/Sprite4", "rs1UpgradeNo_forth", kPizza, {{"isCandy1_Bought_forth", 1}}),
        upgradeRow("Page_5/Sprite1", "rs2UpgradeNo_forth", kPizza, {{"isCandy2_Bought_forth", 1}}),
        upgradeRow("Page_5/Sprite2", "drink1UpgradeNo_forth", kMachine),
        upgradeRow("Page_5/Sprite3", "drink2UpgradeNo_forth", kMachine, {{"tea_count_forth", 2}}),
        countedRow("Page_1/buy boiler", "potCount_forth", 1, {3500, 6000}),
        countedRow("Page_1/buy drinkMachine", "tea_count_forth", 1, {5000}),
        countedRow("Page_1/buy pizzaMachine", "pizza_count_forth", 0, {2500, 3500, 5000}),
        countedRow("Page_1/buy_plate", "plateCount_forth", 1, {1000, 2200, 5000}),
        oneTimeRow("Page_1/buy pizzaTop1", "ispizzaTop1_Bought_forth", 2500),
        oneTimeRow("Page_1/buy pizzaTop2", "ispizzaTop2_Bought_forth", 3500),
        oneTimeRow("Page_1/buy pizzaTop3", "ispizzaTop3_Bought_forth", 4000),
        oneTimeRow("Page_1/buy mt1", "isTopping1Bought_forth", 2500),
        oneTimeRow("Page_2/buy mt2", "isTopping2Bought_forth", 3500),
        oneTimeRow("Page_2/buy mt3", "isTopping3Bought_forth", 3500),
        oneTimeRow("Page_2/buy mt4", "isTopping4Bought_forth", 6000),
        oneTimeRow("Page_2/buy food2", "isfood2Bought_forth", 1000),
        oneTimeRow("Page_2/buy food3", "isfood3Bought_forth", 6000),
        refillRow("Page_2/buy rs1", "isCandy1_count_forth", "isCandy1_Bought_forth", 1000, 250)));

TEST_F(SeaFoodStore, AFreshInstallOwnsOnePotOnePlateAndOneDrinkMachine) {
    // No saved counts are passed in, so the ones read below come from opening the shop.
    open({}, 1);
    EXPECT_EQ(h->prefInt("potCount_forth"), 1);
    EXPECT_EQ(h->prefInt("plateCount_forth"), 1);
    EXPECT_EQ(h->prefInt("tea_count_forth"), 1);
    EXPECT_EQ(badge(items("Page_1/buy boiler")), "1");
    EXPECT_EQ(price(items("Page_1/buy boiler")), "3500");
    EXPECT_EQ(price(items("Page_1/buy_plate")), "1000");
    EXPECT_FALSE(shown(upgrades("Page_1/Sprite2") + "/Bar"));
    EXPECT_TRUE(shown(upgrades("Page_1/Sprite3") + "/Bar"));
}

TEST_F(SeaFoodStore, TheFirstPizzaMachineAlsoMarksThePizzaMakerBought) {
    open({{"Total_Cash", 2500}});
    press(items("Page_1/buy pizzaMachine"));
    EXPECT_EQ(h->prefInt("pizza_count_forth"), 1);
    // One press writes two keys: the count, which the shop row uses, and the flag that the level 6
    // unlock prompt also sets. The row then moves on to its second price, 3500.
    EXPECT_EQ(h->prefInt("ispizzaMachine_Bought_forth"), 1);
    EXPECT_EQ(price(items("Page_1/buy pizzaMachine")), "3500");
}

TEST_F(SeaFoodStore, TheFirstLollipopPurchaseGivesTenPortionsAndRefillsNine) {
    open({{"Total_Cash", 5000}});
    const std::string row = items("Page_2/buy rs2");
    EXPECT_EQ(price(row), "5000");
    press(row);
    EXPECT_EQ(coins(), 0);
    // The first purchase brings 10 portions for 5000. From then on the row sells refills of 9 for
    // 250, so the stock goes from 10 to 19 and the badge follows it.
    EXPECT_EQ(h->prefInt("isCandy2_count_forth"), 10);
    EXPECT_EQ(price(row), "250");
    setCoins(250);
    press(row);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(h->prefInt("isCandy2_count_forth"), 19);
    EXPECT_EQ(badge(row), "19");
}

TEST_F(SeaFoodStore, ItemRowsOpenWithTheLevelThatFirstNeedsThem) {
    // With 20 levels open the lollipop, which needs 21, is still locked. The large sum of coins
    // makes the lock the only reason left for a refused press.
    open({{"Total_Cash", 100000}}, 20);
    const std::string lollipop = items("Page_2/buy rs2");
    EXPECT_TRUE(shown(lollipop + "/lock"));
    EXPECT_FALSE(shown(lollipop + "/PriceTag"));
    EXPECT_FALSE(shown(lollipop + "/Badge"));
    press(lollipop);  // the lock covers the row
    EXPECT_EQ(coins(), 100000);
    const std::string olive = items("Page_1/buy pizzaTop3");  // opens at 19
    EXPECT_FALSE(shown(olive + "/lock"));
    EXPECT_TRUE(shown(olive + "/PriceTag"));
    const std::string onion = items("Page_2/buy mt4");  // opens at 25; keeps no badge anyway
    EXPECT_TRUE(shown(onion + "/lock"));

    // One more open level is enough to lift the lock. The row variable is a path and not a
    // pointer, so it still works after the scene is loaded again.
    open({}, 21);
    EXPECT_FALSE(shown(lollipop + "/lock"));
    EXPECT_TRUE(shown(lollipop + "/PriceTag"));
    EXPECT_TRUE(shown(lollipop + "/Badge"));
}

}  // namespace
