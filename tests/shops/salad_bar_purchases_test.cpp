/*
 * Plays a salad bar level to its end and checks how a purchase, made in the shop or on the unlock
 * panel, changes the next level. A test sets the coins, starts a level with play, forces a win
 * through winAndPressNext, then counts scene loads in the harness traces and looks for the bought
 * object. play has to come first, because the bar and the result window are looked up in the
 * loaded scene.
 */
#include <algorithm>

#include "StoreFixture.h"
#include "core/manager.h"
#include "customers/customer_generator_saladBar.h"
#include "customers/onCashClick_saladBar.h"
#include "menus/level_saladBar.h"
#include "shops/showLevelPrompt_saladBar.h"
#include "support/AdsReady.h"

namespace {

// What the salad bar's shop and unlock prompt sell, seen in its play scene "saladBar_gameplay".
class SaladBarPurchases : public StoreScene {
protected:
    void SetUp() override {
        // The base goes first, since the next call dereferences h.
        StoreScene::SetUp();
        acceptPrivacyAndWarmUpAds(*h);
    }
    void play(int levelNo) {
        level_saladBar::selected_level = levelNo;
        h->load("saladBar_gameplay");
        // Switched off before the first step, so the level ends by the values winAndPressNext
        // sets.
        if (auto* generator = h->find("customerGenerator")) generator->setActive(false);
        h->step();
    }
    // Wins the level being played and presses next once the result's buttons take presses.
    void winAndPressNext() {
        onCashClick_saladBar::currentCashAmount = manager::levelTarget;
        h->component<fc::Image>("BarFill").fillAmount = 1;
        customer_generator_saladBar::allCustomersDone = true;
        h->step();
        h->advance(2.5);
        pressNext();
    }
    void pressNext() {
        h->tap("Window-Completed/prompt/next");
        h->step(2);
    }
    // Counts trace entries equal to the whole text. The test's own play call is already one, so a
    // started next level makes two.
    int playScenesLoaded() const {
        return static_cast<int>(std::count(h->traces().begin(), h->traces().end(), "scene loaded saladBar_gameplay"));
    }
};

TEST_F(SaladBarPurchases, Level11WithoutTheHotTeaMachineSellsItFromItsPanelAndThenStarts) {
    fc::Prefs::setInt("Total_Cash", 3499);
    // 3499 is one coin under the price, so the first buy must change neither the coins nor the
    // count.
    play(10);
    winAndPressNext();
    const std::string panel = "level_buy_panel/prompt_level11";
    ASSERT_TRUE(h->active(panel));
    h->tap(panel + "/buy");
    EXPECT_TRUE(h->active("level_buy_panel/prompt_nocoin"));
    EXPECT_EQ(coins(), 3499);
    EXPECT_EQ(h->prefInt("hotTeaCount_saladBar"), 0);
    h->tap("level_buy_panel/prompt_nocoin/panel/close");

    setCoins(3500);
    // The refusal leaves the result window in use, so the same button asks for the panel again.
    pressNext();
    ASSERT_TRUE(h->active(panel));
    h->tap(panel + "/buy");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(h->prefInt("hotTeaCount_saladBar"), 1);
    EXPECT_FALSE(h->active(panel));  // a machine closes the prompt; the level starts at the next press
    h->step(2);
    EXPECT_EQ(playScenesLoaded(), 1);

    pressNext();
    h->step();
    EXPECT_EQ(playScenesLoaded(), 2);
    EXPECT_EQ(level_saladBar::selected_level, 11);
    EXPECT_TRUE(h->active("hotTeaGenerator/hotTea_place"));
}

TEST_F(SaladBarPurchases, AFryerBoughtInTheShopLetsLevel31Start) {
    StoreScene::open("store_saladBar", {{"Total_Cash", 1800}});
    press(items("Page_1/buy coldDrink"));
    EXPECT_EQ(coins(), 0);
    play(30);
    winAndPressNext();
    EXPECT_FALSE(h->active("level_buy_panel/prompt_level31"));
    h->step();
    EXPECT_EQ(playScenesLoaded(), 2);
    EXPECT_EQ(level_saladBar::selected_level, 31);
    EXPECT_TRUE(h->active("frenchFrydata"));
}

TEST_F(SaladBarPurchases, ACandyBoughtFromItsPanelStartsTheLevelWithItsBowl) {
    fc::Prefs::setInt("Total_Cash", 500);
    play(20);
    winAndPressNext();
    // Read before the purchase, so the check is on the nine portions added and not on a fixed
    // total.
    const int stock = h->prefInt("isCandy1_count_saladBar");
    h->tap("level_buy_panel/prompt_level21/buy");
    // No second press of next here: the candy's panel starts the level itself, unlike the hot tea
    // machine's.
    h->step();
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(h->prefInt("isCandy1_count_saladBar"), stock + 9);
    EXPECT_EQ(playScenesLoaded(), 2);
    EXPECT_EQ(level_saladBar::selected_level, 21);
    EXPECT_TRUE(h->active("candyBowls/candy1_Bowl"));
}

}  // namespace
