/*
 * Checks the cupcake shop and what its purchases change in the play scene. Layer rows raise a
 * count shared by the variants of one kind, upgrade rows climb three priced steps on a second
 * panel, and desserts and saving pots follow rules of their own. The number of open levels decides
 * which rows are locked, so it is stored before the scene loads. The last fixture reuses the shop
 * helpers, then loads the play scene to see bought layers and pots standing there, and buys one
 * layer through the prompt for the next level.
 */
#include <algorithm>

#include "StoreFixture.h"
#include "core/PrefCodec.h"
#include "menus/level_cupcake.h"
#include "shops/showLevelPrompt_cupcake.h"

namespace {

class CupcakeStore : public StoreScene {
protected:
    // Opens 60 levels unless told otherwise, so that tests about prices do not run into locked
    // rows. The level array goes in first because the rows take their locks from it.
    void open(const std::map<std::string, int>& prefs = {}, int openLevelCount = 60) {
        openLevels("Level_no_arrayCupcake", openLevelCount);
        StoreScene::open("storeCupcake", prefs);
    }
    void buy(const std::string& row) { h->tap(row + "/buy_btn"); }
    bool sorry() const { return h->active("sry_panel"); }
    // Both halves matter: a locked row hides its button too, and only the mark tells a bought row
    // from it.
    bool bought(const std::string& row) const { return !shown(row + "/buy_btn") && shown(row + "/bought"); }
};

// A cake-layer row: owning `variant` of its kind marks it bought.
struct Layer {
    std::string row;
    int price;
    // Shared by the variants of a kind: Itemc1, Itemc2 and Itemc3 all count in creamBuyCount.
    std::string key;
    // The count after this purchase, so the row is next in turn when the stored count is one less.
    int variant;
};
inline void PrintTo(const Layer& l, std::ostream* os) { *os << l.row; }

class CupcakeStoreLayers : public CupcakeStore, public ::testing::WithParamInterface<Layer> {};

// Itemb2, for example, starts with a baseBuyCount of 1 and 1499 coins: the press is refused and
// changes nothing. With 1500 coins the same press leaves 0 coins and a count of 2.
TEST_P(CupcakeStoreLayers, SellTheNextVariantOfTheirKindForExactlyItsPrice) {
    const Layer& l = GetParam();
    open({{l.key, l.variant - 1}, {"Total_Cash", l.price - 1}});
    EXPECT_FALSE(bought(l.row));
    buy(l.row);
    EXPECT_TRUE(sorry());
    EXPECT_EQ(coins(), l.price - 1);
    EXPECT_EQ(h->prefInt(l.key), l.variant - 1);
    h->tap("sry_panel/panel/close");
    EXPECT_FALSE(sorry());

    setCoins(l.price);
    buy(l.row);
    EXPECT_FALSE(sorry());
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(h->prefInt(l.key), l.variant);
    EXPECT_TRUE(bought(l.row));
    // Neither the refusal nor the purchase plays a clip in this shop, unlike the breakfast shop
    // with its itemBuy.
    EXPECT_TRUE(fc::Audio::played().empty());
}

// The base and baseFill rows begin at variant 2; a fresh install already has a baseBuyCount of 1.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CupcakeStoreLayers,
    ::testing::Values(Layer{"Itemc1", 900, "creamBuyCount", 1}, Layer{"ItemI1", 900, "icingBuyCount", 1},
                      Layer{"Itemb2", 1500, "baseBuyCount", 2}, Layer{"Itemf1", 1200, "fruitBuyCount", 1},
                      Layer{"Itemt1", 1200, "toppingsBuyCount", 1}, Layer{"Itembf2", 1500, "baseFillBuyCount", 2},
                      Layer{"ItemI2", 2000, "icingBuyCount", 2}, Layer{"Itemf2", 2500, "fruitBuyCount", 2},
                      Layer{"Itemt2", 2500, "toppingsBuyCount", 2}, Layer{"Itemb3", 3500, "baseBuyCount", 3},
                      Layer{"Itemc2", 1500, "creamBuyCount", 2}, Layer{"Itembf3", 3500, "baseFillBuyCount", 3},
                      Layer{"ItemI3", 4000, "icingBuyCount", 3}, Layer{"Itemf3", 5000, "fruitBuyCount", 3},
                      Layer{"Itemc3", 3500, "creamBuyCount", 3}, Layer{"Itemt3", 5000, "toppingsBuyCount", 3}));

struct Upgrade {
    std::string row;
    std::string key;
    // Must hold three entries, since the test reads indexes 0 to 2 without checking the size.
    std::vector<int> prices;
};
inline void PrintTo(const Upgrade& u, std::ostream* os) { *os << u.row; }

class CupcakeStoreUpgrades : public CupcakeStore, public ::testing::WithParamInterface<Upgrade> {};

// Itembase_update costs 900 + 2500 + 5000 = 8400 in all, so the coins fall from 8400 to 7500, 5000
// and 0 while the stored step rises from 1 to 3.
TEST_P(CupcakeStoreUpgrades, TakeThreeStepsEachShowingTheNextPrice) {
    const Upgrade& u = GetParam();
    const int total = u.prices[0] + u.prices[1] + u.prices[2];
    open({{"Total_Cash", u.prices[0] - 1}});
    // The upgrade rows are on the panel that starts hidden, so it has to be opened before a row
    // can be tapped.
    h->tap("foodUpdate_btn");
    ASSERT_TRUE(h->active(u.row));
    // Not every upgrade row has a lock object; where there is one, 60 open levels must have hidden
    // it.
    if (h->exists(u.row + "/lock")) {
        EXPECT_FALSE(shown(u.row + "/lock"));
    }
    buy(u.row);
    EXPECT_TRUE(sorry());
    EXPECT_EQ(h->prefInt(u.key), 0);
    h->tap("sry_panel/panel/close");

    setCoins(total);
    int paid = 0;
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(h->label(u.row + "/buy_btn/icon/amount"), std::to_string(u.prices[step]));
        buy(u.row);
        paid += u.prices[step];
        EXPECT_EQ(coins(), total - paid);
        EXPECT_EQ(h->prefInt(u.key), step + 1);
        // The fill marks add up: after the second step fill1 and fill2 are shown and fill3 is not.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(shown(u.row + "/fill" + std::to_string(k)), k <= step + 1);
    }
    EXPECT_TRUE(bought(u.row));
    setCoins(100000);
    buy(u.row);  // the button is gone
    EXPECT_EQ(coins(), 100000);
    EXPECT_EQ(h->prefInt(u.key), 3);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CupcakeStoreUpgrades,
                         ::testing::Values(Upgrade{"Itembase_update", "base_upgradeNo", {900, 2500, 5000}},
                                           Upgrade{"Itembf_update", "baseFill_upgradeNo", {900, 2500, 5000}},
                                           Upgrade{"ItemC_update", "cream_upgradeNo", {1500, 3500, 6000}},
                                           Upgrade{"ItemI_update", "icing_upgradeNo", {1500, 4000, 6000}},
                                           Upgrade{"Itemf1_update", "fruits1_upgradeNo", {2200, 5000, 8000}},
                                           Upgrade{"Itemt1_update", "topping1_upgradeNo", {2200, 5000, 8000}},
                                           Upgrade{"ItemR1_update", "Pudding1_upgradeNo", {3000, 6000, 9000}},
                                           Upgrade{"ItemR2_update", "Pudding2_upgradeNo", {3000, 6000, 9000}},
                                           Upgrade{"ItemR3_update", "Pudding3_upgradeNo", {5000, 9000, 15000}}));

// With 18 levels open, the first eight layers of the catalogue are on sale and the ninth, Itemt2,
// is still locked. The upgrade rows are read while their panel is hidden, so shown has to report
// the lock's own state here.
TEST_F(CupcakeStore, RowsOpenWithTheNumberOfOpenLevels) {
    open({{"Total_Cash", 100000}}, 18);
    for (const char* open : {"Itemc1", "ItemI1", "Itemb2", "Itemf1", "Itemt1", "Itembf2", "ItemI2", "Itemf2"}) {
        EXPECT_FALSE(shown(std::string(open) + "/lock")) << open;
        EXPECT_TRUE(shown(std::string(open) + "/buy_btn")) << open;
    }
    for (const char* locked : {"ItemR1", "Itemt2", "Itemt3"}) {
        EXPECT_TRUE(shown(std::string(locked) + "/lock")) << locked;
        EXPECT_FALSE(shown(std::string(locked) + "/buy_btn")) << locked;
    }
    // Tapping the lock must not buy the row, although the coins would cover its 1200.
    h->tap("ItemR1/lock");
    EXPECT_EQ(coins(), 100000);
    for (const char* open : {"ItemC_update", "ItemI_update", "Itemf1_update", "Itemt1_update"})
        EXPECT_FALSE(shown(std::string(open) + "/lock")) << open;
    for (const char* locked : {"ItemR1_update", "ItemR2_update", "ItemR3_update"})
        EXPECT_TRUE(shown(std::string(locked) + "/lock")) << locked;
}

// The 1310 coins pay 1200 for the first ten pieces and 110 for the next ten. PuddingBuyCount
// records how far the desserts are opened, not how many purchases were made: two purchases of
// ItemR1 leave it at 1.
TEST_F(CupcakeStore, ADessertCostsItsFirstPriceOnceThenItsRefillPrice) {
    open({{"Total_Cash", 1200 + 110}});
    EXPECT_EQ(h->label("ItemR1/buy_btn/icon/amount"), "1200");
    buy("ItemR1");
    EXPECT_EQ(coins(), 110);
    EXPECT_EQ(h->prefInt("sweetBallCount_cupcake"), 10);
    EXPECT_EQ(h->prefInt("PuddingBuyCount"), 1);
    EXPECT_EQ(h->label("ItemR1/quantity"), "10");
    buy("ItemR1");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(h->prefInt("sweetBallCount_cupcake"), 20);
    EXPECT_EQ(h->label("ItemR1/buy_btn/icon/amount"), "110");

    // The cookies open the second dessert; a later sweet-balls purchase never lowers it.
    setCoins(1500 + 110);
    buy("ItemR2");
    EXPECT_EQ(h->prefInt("PuddingBuyCount"), 2);
    buy("ItemR1");
    EXPECT_EQ(h->prefInt("PuddingBuyCount"), 2);
    EXPECT_EQ(coins(), 0);
}

// Two purchases at 1700 take the count from 1 to 3 and leave 1600 coins.
TEST_F(CupcakeStore, AtMostThreeSavingPots) {
    open({{"Total_Cash", 5000}});  // a fresh install owns one
    EXPECT_EQ(h->label("ItemSave/quantity"), "1");
    buy("ItemSave");
    buy("ItemSave");
    EXPECT_EQ(h->prefInt("savinPotCount"), 3);
    EXPECT_EQ(coins(), 5000 - 2 * 1700);
    EXPECT_TRUE(bought("ItemSave"));
    fc::Prefs::setInt("Total_Cash", 5000);
    // Calls the button directly, since its object is hidden by now. With 5000 coins the limit is
    // the only reason to refuse, and it does so without the sorry panel.
    h->component<fc::Button>("ItemSave/buy_btn").click();  // even a press that reaches the rule
    EXPECT_EQ(coins(), 5000);
    EXPECT_FALSE(sorry());
}

// The key holds a count, not a list of variants. Buying Itemb3 raises it from 1 to 2, and the next
// visit marks variants up to 2, which covers Itemb2 but not Itemb3.
TEST_F(CupcakeStore, ALaterVariantBoughtFirstCountsOnceAndTheNextVisitMarksByCount) {
    open({{"Total_Cash", 3500}});
    EXPECT_EQ(h->prefInt("baseBuyCount"), 1);
    buy("Itemb3");
    EXPECT_EQ(h->prefInt("baseBuyCount"), 2);
    h->load("storeCupcake");
    h->step();
    EXPECT_TRUE(bought("Itemb2"));
    EXPECT_FALSE(bought("Itemb3"));
}

// Step 12 reads as the full 3 and step -1 as 0, so icing asks its first price of 1500. A
// creamBuyCount of -5 counts from 0, so the purchase stores 1 rather than -4, and 0 pots read as
// the one a fresh install owns.
TEST_F(CupcakeStore, DamagedCountsAndStepsReadAsTheNearestValidValue) {
    open({{"Total_Cash", 100000},
          {"cream_upgradeNo", 12},
          {"icing_upgradeNo", -1},
          {"creamBuyCount", -5},
          {"savinPotCount", 0}});
    h->tap("foodUpdate_btn");
    EXPECT_TRUE(bought("ItemC_update"));
    EXPECT_EQ(h->label("ItemI_update/buy_btn/icon/amount"), "1500");
    buy("ItemI_update");
    EXPECT_EQ(h->prefInt("icing_upgradeNo"), 1);
    h->tap("foodBuy_btn");
    buy("Itemc1");
    EXPECT_EQ(h->prefInt("creamBuyCount"), 1);
    EXPECT_EQ(h->label("ItemSave/quantity"), "1");
}

TEST_F(CupcakeStore, ThePanelButtonsSwitchPicturesAndTheCrossLeadsHome) {
    std::vector<int> stars(60, 2);
    PrefCodec::storeIntArray("Level_star_arrayCupcake", stars);
    open();
    // All 60 levels count here, 60 * 2 = 120, whereas the breakfast shop stops at 50.
    EXPECT_EQ(h->label("stars"), "120");
    EXPECT_TRUE(h->active("Panel_itemBuy"));
    EXPECT_FALSE(h->active("Panel_itemUpgrade"));
    h->tap("foodUpdate_btn");
    EXPECT_FALSE(h->active("Panel_itemBuy"));
    EXPECT_EQ(h->component<fc::Image>("foodUpdate_btn").sprite, "upgrade_pressed");
    EXPECT_EQ(h->component<fc::Image>("foodBuy_btn").sprite, "food_unpressed");
    h->tap("foodBuy_btn");
    EXPECT_TRUE(h->active("Panel_itemBuy"));
    EXPECT_EQ(h->component<fc::Image>("foodBuy_btn").sprite, "food_pressed");
    h->tap("crossBtn");
    EXPECT_EQ(h->scene(), "home_cupcake");
}

}  // namespace

namespace {

class CupcakePurchasesInPlay : public CupcakeStore {
protected:
    // The tutorial flag and the selected level are set before the load, so the play scene starts
    // with them in place.
    void openPlay(int levelNo) {
        PrefCodec::storeBool("isTutorial_cupcake", false);
        level_cupcake::selected_level = levelNo;
        h->load("newGamePlay");
        h->step();
    }
};

// The coins pay exactly for the first cream and a second pot, so the second pot position is filled
// and the third stays empty.
TEST_F(CupcakePurchasesInPlay, ALayerBoughtInTheShopStandsAtTheStation) {
    open({{"Total_Cash", 900 + 1700}});
    buy("Itemc1");
    buy("ItemSave");
    openPlay(2);
    EXPECT_TRUE(h->active("2/creamWhite"));
    EXPECT_FALSE(h->active("2/creamPink"));
    EXPECT_TRUE(h->active("savingPos/savingPos2"));
    EXPECT_FALSE(h->active("savingPos/savingPos3"));
}

TEST_F(CupcakePurchasesInPlay, TheNextLevelsPromptSellsTheLayerAndStartsTheLevel) {
    // Level 3 needs the first cream; the request comes as the result prompt's next button makes it.
    openLevels("Level_no_arrayCupcake", 3);
    fc::Prefs::setInt("Total_Cash", 900);
    openPlay(3);
    // This component belongs to the scene just loaded. Buying loads the scene again, so the
    // reference is not used after that.
    auto& prompt = h->component<showLevelPrompt_cupcake>("level_buy_panel");
    EXPECT_FALSE(h->active("level_buy_panel/prompt_level3"));  // the play scene's panels start hidden
    prompt.prompt_no = 3;
    prompt.is_show_levelprompt = true;
    h->step();
    ASSERT_TRUE(h->active("level_buy_panel/prompt_level3"));
    h->tap("level_buy_panel/prompt_level3/buy");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(h->prefInt("creamBuyCount"), 1);
    h->step();
    // One load comes from openPlay and the other from the purchase, counted after the extra frame.
    EXPECT_EQ(std::count(h->traces().begin(), h->traces().end(), "scene loaded newGamePlay"), 2);
    EXPECT_EQ(level_cupcake::selected_level, 3);
    EXPECT_TRUE(h->active("2/creamWhite"));
}

}  // namespace
