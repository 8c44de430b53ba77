/*
 * Buys sea-food items in the shop or on an unlock panel and checks that the next level played
 * contains them. play loads a chosen level and winAndPressNext ends it and moves on, so the
 * purchase is judged by objects in the play scene and by the level target. Level numbers start at
 * 1 while kSeaFoodLevels starts at 0, so level 6 is compared with entry 5.
 */
#include "StoreFixture.h"
#include "core/manager.h"
#include "customers/customer_generator_forth.h"
#include "customers/onCashClick_forth.h"
#include "levels/SeaFoodLevelTable.h"
#include "levels/loadLevels_forth.h"
#include "menus/level_forth.h"
#include "support/AdsReady.h"

namespace {

// What the sea-food shop and unlock prompt sell, seen in its play scene "forth_gamePlay".
class SeaFoodPurchases : public StoreScene {
protected:
    void SetUp() override {
        StoreScene::SetUp();
        acceptPrivacyAndWarmUpAds(*h);
        // Opens all 60 levels, so a shop row is not locked for lack of progress.
        openLevels(loadLevels_forth::kUnlockKey, 60);
    }
    void play(int levelNo) {
        level_forth::selected_level = levelNo;
        h->load("forth_gamePlay");
        if (auto* generator = h->find("customerGenerator")) generator->setActive(false);
        h->step();
    }
    void winAndPressNext() {
        onCashClick_forth::currentCashAmount = manager::levelTarget;
        h->component<fc::Image>("BarFill").fillAmount = 0.5f;
        // Set after the cash and the bar, so the step below sees all three values together.
        customer_generator_forth::allCustomersDone = true;
        h->step();
        h->advance(2);
        h->tap("Window-Completed/prompt/next");
        h->step(2);
    }
};

TEST_F(SeaFoodPurchases, ASecondPotAndPlateBoughtInTheShopStandInTheNextLevel) {
    // The first extra pot costs 3500 and the first extra plate 1000, so buying both leaves exactly
    // 0.
    StoreScene::open("store_forth", {{"Total_Cash", 3500 + 1000}});
    press(items("Page_1/buy boiler"));
    press(items("Page_1/buy_plate"));
    EXPECT_EQ(coins(), 0);
    play(4);
    EXPECT_TRUE(h->active("boilingPot/pot2"));
    EXPECT_FALSE(h->active("boilingPot/pot3"));
    // Owning two plates takes away the second lock and leaves the third.
    EXPECT_FALSE(h->active("Plates_Parent/plate_lock2"));
    EXPECT_TRUE(h->active("Plates_Parent/plate_lock3"));
}

TEST_F(SeaFoodPurchases, APizzaMachineBoughtInTheShopOpensLevelSixWithoutThePrompt) {
    StoreScene::open("store_forth", {{"Total_Cash", 2500}});
    press(items("Page_1/buy pizzaMachine"));
    play(5);
    winAndPressNext();
    EXPECT_FALSE(h->active("level_buy_panel/prompt_level6"));
    EXPECT_EQ(level_forth::selected_level, 6);
    EXPECT_EQ(manager::levelTarget, kSeaFoodLevels[5].target);
}

TEST_F(SeaFoodPurchases, ACarrotBoughtFromItsPanelToppingsThePizzasOfLevelNine) {
    // With the machine already owned, the topping is what level nine still lacks, and its panel is
    // the one expected.
    fc::Prefs::setInt("ispizzaMachine_Bought_forth", 1);
    fc::Prefs::setInt("Total_Cash", 2500);
    play(8);
    winAndPressNext();
    ASSERT_TRUE(h->active("level_buy_panel/prompt_level9"));
    h->tap("level_buy_panel/prompt_level9/buy");
    h->step(2);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(h->prefInt("ispizzaTop1_Bought_forth"), 1);
    EXPECT_EQ(manager::levelTarget, kSeaFoodLevels[8].target);
    EXPECT_TRUE(h->active("pizzaToppings/topping1"));
    EXPECT_FALSE(h->active("pizzaToppings/topping2"));
}

}  // namespace
