/*
 * Asks a restaurant's level screen for an unlock prompt and checks what buying there costs, saves
 * and starts. Each Offer describes one sale; the parameterised test tries it one coin short and
 * then with the exact price, while the tests at the end cover repeat purchases, the back key and
 * the shop button. The panel is driven by setting a number and a flag on LevelPromptPanel and
 * stepping once. Play scenes, shops and the home screen are not really entered: asking for one
 * leaves a failed-load message in the log, and the tests look for that.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/Prefs.h"
#include "shops/LevelPromptPanel.h"
#include "support/GameHarness.h"

namespace {

// An unlock prompt on a restaurant's level screen (a small scene holding its panels and the coin label), as the
// level press asks for it.
struct Offer {
    std::string levelScreen;
    int levelNo;
    int price;
    // Saved values expected after the purchase, as final totals and not as amounts added.
    std::map<std::string, int> writes;
    std::string playScene;  // loaded after the purchase; empty when the prompt only closes
    // Values saved before the screen loads. A key listed in writes but not here must be absent
    // until the purchase succeeds.
    std::map<std::string, int> before = {};
};
// GoogleTest finds this by argument lookup and prints the screen and level for a failing case.
inline void PrintTo(const Offer& o, std::ostream* os) { *os << o.levelScreen << " level " << o.levelNo; }

class UnlockPrompt : public ::testing::TestWithParam<Offer> {
protected:
    void open(const Offer& o) {
        // Destroys the old harness before the new one is built. The assignment alone would
        // construct the second while the first still existed.
        h.reset();
        h = std::make_unique<GameHarness>(HarnessOptions{.assetsDir = FC_TEST_ASSETS_DIR});
        // Has to come after the harness is created and before the scene loads, so the screen
        // starts with these values.
        for (auto& [k, v] : o.before) fc::Prefs::setInt(k, v);
        h->load(o.levelScreen);
        h->step();
    }
    // Finds the prompt by type among the object's components. It throws when there is none, as a
    // reference cannot stand for a missing one.
    LevelPromptPanel& prompt() const {
        for (auto& c : h->object("level_buy_panel").components())
            if (auto* p = dynamic_cast<LevelPromptPanel*>(c.get())) return *p;
        throw std::runtime_error("no unlock prompt");
    }
    // The number is set before the flag that asks for the panel, and the step lets the prompt
    // react to both.
    void request(int levelNo) {
        prompt().prompt_no = levelNo;
        prompt().is_show_levelprompt = true;
        h->step();
    }
    std::string panel(int levelNo) const { return "level_buy_panel/prompt_level" + std::to_string(levelNo); }
    // The message is the trace of a requested scene, so true means the load was asked for, not
    // that the scene opened.
    bool loadAsked(const std::string& scene) const { return h->logged("Scene '" + scene + "' could not be loaded"); }

    std::unique_ptr<GameHarness> h;
};

TEST_P(UnlockPrompt, SellsTheItemForExactlyItsPrice) {
    const Offer& o = GetParam();
    open(o);
    EXPECT_FALSE(h->active(panel(o.levelNo)));  // a level screen starts with every panel hidden
    request(o.levelNo);
    ASSERT_TRUE(h->active(panel(o.levelNo)));
    EXPECT_TRUE(h->active("level_buy_panel/blk"));

    // One coin short: the notice opens over the item's panel, and the coins and saved keys must
    // stay as they were.
    fc::Prefs::setInt("Total_Cash", o.price - 1);
    h->tap(panel(o.levelNo) + "/buy");
    EXPECT_TRUE(h->active("level_buy_panel/prompt_nocoin"));
    EXPECT_TRUE(h->active(panel(o.levelNo)));
    EXPECT_EQ(h->prefInt("Total_Cash"), o.price - 1);
    for (auto& [key, value] : o.writes) {
        auto was = o.before.find(key);
        if (was == o.before.end())
            EXPECT_FALSE(h->hasPref(key)) << key;
        else
            EXPECT_EQ(h->prefInt(key), was->second) << key;
    }
    h->tap("level_buy_panel/prompt_nocoin/panel/close");
    // Closing the notice closes the item's panel too, which is why the second attempt has to
    // request it again.
    EXPECT_FALSE(h->active(panel(o.levelNo)));

    fc::Prefs::setInt("Total_Cash", o.price);
    request(o.levelNo);
    h->tap(panel(o.levelNo) + "/buy");
    EXPECT_EQ(h->prefInt("Total_Cash"), 0);
    // The coin label has to follow the saved total.
    EXPECT_EQ(h->label("total_coins"), "0");
    for (auto& [key, value] : o.writes) EXPECT_EQ(h->prefInt(key), value) << key;
    EXPECT_FALSE(h->active(panel(o.levelNo)));
    EXPECT_FALSE(h->active("level_buy_panel/blk"));
    if (o.playScene.empty()) {
        EXPECT_EQ(h->scene(), o.levelScreen);
        // With no play scene to start, the screen stays and no load of any kind may have been
        // tried.
        EXPECT_FALSE(h->logged("could not be loaded"));
    } else {
        EXPECT_TRUE(loadAsked(o.playScene));
    }
}

constexpr const char* kCupcake = "home_cupcake";
constexpr const char* kSeaFood = "levelScreen_forth";
constexpr const char* kSaladBar = "levelScreen_saladbar";

// The maps are taken by value and moved into the Offer, so a row can write them as plain braces.
Offer cupcake(int levelNo, int price, std::map<std::string, int> writes, std::map<std::string, int> before = {}) {
    return {kCupcake, levelNo, price, std::move(writes), "newGamePlay", std::move(before)};
}
Offer seaFood(int levelNo, int price, std::map<std::string, int> writes, std::map<std::string, int> before = {}) {
    return {kSeaFood, levelNo, price, std::move(writes), "forth_gamePlay", std::move(before)};
}
// Passing false leaves playScene empty, which the test reads as a purchase that only closes the
// prompt.
Offer saladBar(int levelNo, int price, std::map<std::string, int> writes, bool startsLevel = true) {
    return {kSaladBar, levelNo, price, std::move(writes), startsLevel ? "saladBar_gameplay" : ""};
}

// Layer counts rise by one, for example baseBuyCount from 1 to 2 at level 7. PuddingBuyCount is
// set to the item's own number instead: level 27 takes it from nothing to 2, and level 35 from 1
// to 3. Portions add to the stock, so level 35 turns 4 into 14.
INSTANTIATE_TEST_SUITE_P(
    Cupcake, UnlockPrompt,
    ::testing::Values(
        cupcake(3, 900, {{"creamBuyCount", 1}}), cupcake(5, 900, {{"icingBuyCount", 1}}),
        cupcake(7, 1500, {{"baseBuyCount", 2}}, {{"baseBuyCount", 1}}), cupcake(9, 1200, {{"fruitBuyCount", 1}}),
        cupcake(11, 1200, {{"toppingsBuyCount", 1}}),
        cupcake(13, 1500, {{"baseFillBuyCount", 2}}, {{"baseFillBuyCount", 1}}),
        cupcake(15, 2000, {{"icingBuyCount", 2}}, {{"icingBuyCount", 1}}),
        cupcake(17, 2500, {{"fruitBuyCount", 2}}, {{"fruitBuyCount", 1}}),
        cupcake(19, 1200, {{"sweetBallCount_cupcake", 10}, {"IsBoughtSweetBalls", 0}, {"PuddingBuyCount", 1}}),
        // The second topping bought with none owned leaves one: the count grows by one whichever is bought.
        cupcake(21, 2500, {{"toppingsBuyCount", 1}}), cupcake(23, 3500, {{"baseBuyCount", 3}}, {{"baseBuyCount", 2}}),
        cupcake(25, 1500, {{"creamBuyCount", 2}}, {{"creamBuyCount", 1}}),
        cupcake(27, 1500, {{"cookieCount_cupcake", 10}, {"PuddingBuyCount", 2}}, {{"IsBoughtCookie", 7}}),
        cupcake(29, 3500, {{"baseFillBuyCount", 3}}, {{"baseFillBuyCount", 2}}),
        cupcake(31, 4000, {{"icingBuyCount", 3}}, {{"icingBuyCount", 2}}),
        cupcake(33, 5000, {{"fruitBuyCount", 3}}, {{"fruitBuyCount", 2}}),
        cupcake(35, 2500, {{"colorcandyCount_cupcake", 14}, {"IsBoughtColorCandy", 0}, {"PuddingBuyCount", 3}},
                {{"colorcandyCount_cupcake", 4}, {"PuddingBuyCount", 1}}),
        cupcake(37, 3500, {{"creamBuyCount", 3}}, {{"creamBuyCount", 2}}),
        cupcake(39, 5000, {{"toppingsBuyCount", 3}}, {{"toppingsBuyCount", 2}})));

// A candy sold here adds 8 portions to the stock: none becomes 8 at level 3, and 3 becomes 11 at
// level 21. The shop's first purchase of the second candy gives 10 instead.
INSTANTIATE_TEST_SUITE_P(
    SeaFood, UnlockPrompt,
    ::testing::Values(
        seaFood(3, 1000, {{"isCandy1_Bought_forth", 1}, {"isCandy1_count_forth", 8}}),
        seaFood(5, 1000, {{"isfood2Bought_forth", 1}}), seaFood(6, 2500, {{"ispizzaMachine_Bought_forth", 1}}),
        seaFood(9, 2500, {{"ispizzaTop1_Bought_forth", 1}}), seaFood(11, 2500, {{"isTopping1Bought_forth", 1}}),
        seaFood(13, 3500, {{"ispizzaTop2_Bought_forth", 1}}), seaFood(15, 3500, {{"isTopping2Bought_forth", 1}}),
        seaFood(17, 3500, {{"isTopping3Bought_forth", 1}}), seaFood(19, 4000, {{"ispizzaTop3_Bought_forth", 1}}),
        seaFood(21, 5000, {{"isCandy2_Bought_forth", 1}, {"isCandy2_count_forth", 11}}, {{"isCandy2_count_forth", 3}}),
        seaFood(23, 5000, {{"tea_count_forth", 2}}, {{"tea_count_forth", 1}}),
        seaFood(25, 6000, {{"isTopping4Bought_forth", 1}}), seaFood(28, 6000, {{"isfood3Bought_forth", 1}})));

// The hot tea machine at level 11 and the fryer at level 31 only close the prompt; the other items
// ask for the play scene. Candies come with 9 portions.
INSTANTIATE_TEST_SUITE_P(
    SaladBar, UnlockPrompt,
    ::testing::Values(saladBar(4, 2500, {{"isSalad_Bought_saladBar", 1}}),
                      saladBar(11, 3500, {{"hotTeaCount_saladBar", 1}}, false),
                      saladBar(16, 2700, {{"isNodle_Bought_saladBar", 1}}),
                      saladBar(21, 500, {{"isCandy1_count_saladBar", 9}, {"isCandy1_Bought_saladBar", 1}}),
                      saladBar(27, 3000, {{"isNacho_Bought_saladBar", 1}}),
                      saladBar(31, 1800, {{"frenchFryCount_saladBar", 1}}, false),
                      saladBar(40, 1500, {{"isCandy2_count_saladBar", 9}, {"isCandy2_Bought_saladBar", 1}}),
                      saladBar(45, 3000, {{"isCandy3_count_saladBar", 9}, {"isCandy3_Bought_saladBar", 1}})));

// For TEST_F cases, which have no parameter: they build their own Offer and must not call
// GetParam. Since open reads only levelScreen and before, the other fields have no effect in them.
class UnlockPromptRules : public UnlockPrompt {};

TEST_F(UnlockPromptRules, AStrawberryShakeMachineBoughtAgainStaysAtTwo) {
    open({kSeaFood, 23, 5000, {}, "", {{"tea_count_forth", 2}, {"Total_Cash", 5000}}});
    request(23);
    h->tap(panel(23) + "/buy");
    // The count stops at 2 although the price is taken.
    EXPECT_EQ(h->prefInt("tea_count_forth"), 2);
    EXPECT_EQ(h->prefInt("Total_Cash"), 0);
}

TEST_F(UnlockPromptRules, ASaladBarCandyAlreadyBoughtIsRefused) {
    open({kSaladBar, 21, 500, {}, "", {{"isCandy1_Bought_saladBar", 1}, {"Total_Cash", 5000}}});
    request(21);
    h->tap(panel(21) + "/buy");
    // The refusal uses the same notice as a lack of coins, even with 5000 held against a price of
    // 500. The bought flag alone decides it.
    EXPECT_TRUE(h->active("level_buy_panel/prompt_nocoin"));
    EXPECT_EQ(h->prefInt("Total_Cash"), 5000);
    EXPECT_EQ(h->prefInt("isCandy1_count_saladBar"), 0);
}

TEST_F(UnlockPromptRules, ACupcakeLayerNeverCountsPastTheThreeOfItsKind) {
    // Starts at the cap of 3, where one more purchase would otherwise make 4.
    open({kCupcake, 39, 5000, {}, "", {{"toppingsBuyCount", 3}, {"Total_Cash", 5000}}});
    request(39);
    h->tap(panel(39) + "/buy");
    EXPECT_EQ(h->prefInt("toppingsBuyCount"), 3);
}

TEST_F(UnlockPromptRules, TheBackKeyOnALevelScreenLeadsHomeEvenWithAPanelOpen) {
    open({kSaladBar, 4, 0, {}, ""});
    request(4);
    // Pressed while the panel is open: the key leaves the screen and does not merely close the
    // panel.
    h->key("escape");
    EXPECT_TRUE(loadAsked("main_home"));
}

TEST_F(UnlockPromptRules, TheShopButtonOpensTheRestaurantsShop) {
    for (auto [screen, levelNo, store] :
         {std::tuple{kCupcake, 3, "storeCupcake"}, std::tuple{kSeaFood, 3, "store_forth"},
          std::tuple{kSaladBar, 4, "store_saladBar"}}) {
        // Each pass builds a fresh harness for its screen. The level number has to be one that has
        // a panel there, hence 4 for the salad bar and 3 for the others.
        open({screen, levelNo, 0, {}, ""});
        request(levelNo);
        h->tap(panel(levelNo) + "/store");
        EXPECT_TRUE(loadAsked(store)) << screen;
    }
}

}  // namespace
