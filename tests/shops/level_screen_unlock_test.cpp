/*
 * Checks that pressing a level whose item is missing offers that item on the level screen itself.
 * The tests store the open levels and coins, tap a level, run a frame so the panel can appear, and
 * then buy or leave for the shop.
 */
#include "menus/MenuFixture.h"
#include "menus/level_saladBar.h"

namespace {

// The unlock prompt on a real level screen, reached by pressing a level whose item is missing.
class LevelScreenUnlock : public MenuTest {
protected:
    // Accepts either outcome of a scene request: the scene is current, or a log line names it.
    bool asked(const std::string& scene) const { return h->scene() == scene || h->logged("Scene '" + scene + "'"); }
};

// Buying with 3500 coins closes the panel but stays on this screen, so the level must be tapped
// again to start.
TEST_F(LevelScreenUnlock, SaladBarLevel11WithoutTheHotTeaMachineSellsItThereAndThenStarts) {
    storeOpen("Level_no_arraySaladBar", 60, 11);
    fc::Prefs::setInt("hotTeaCount_saladBar", 0);
    fc::Prefs::setInt("Total_Cash", 3499);
    open("levelScreen_saladbar");
    const std::string level11 = "Items2/11";
    const std::string panel = "level_buy_panel/prompt_level11";
    h->tap(level11);
    h->step();
    ASSERT_TRUE(h->active(panel));

    h->tap(panel + "/buy");
    EXPECT_TRUE(h->active("level_buy_panel/prompt_nocoin"));
    EXPECT_EQ(h->prefInt("Total_Cash"), 3499);
    EXPECT_EQ(h->prefInt("hotTeaCount_saladBar"), 0);
    h->tap("level_buy_panel/prompt_nocoin/panel/close");

    fc::Prefs::setInt("Total_Cash", 3500);
    // The offer is requested afresh after the refusal was closed.
    h->tap(level11);
    h->step();
    h->tap(panel + "/buy");
    EXPECT_EQ(h->prefInt("Total_Cash"), 0);
    EXPECT_EQ(h->prefInt("hotTeaCount_saladBar"), 1);
    EXPECT_EQ(h->label("TopBar/total_coins"), "0");
    EXPECT_FALSE(h->active(panel));
    h->step();
    EXPECT_EQ(h->scene(), "levelScreen_saladbar");

    h->tap(level11);  // the level's test passes now
    h->step();
    EXPECT_EQ(level_saladBar::selected_level, 11);
    EXPECT_TRUE(asked("saladBar_gameplay"));
}

// Here the purchase alone starts the level, without a second tap.
TEST_F(LevelScreenUnlock, TheBreakfastBarsJamIsSoldOnTheLevelScreenAndLevel3Starts) {
    storeOpen("level_no_array", 50, 3);
    fc::Prefs::setInt("Total_Cash", 100);
    open("home");
    h->tap("Items1/3");
    h->step();
    ASSERT_TRUE(h->active("level_buy_panel/prompt_level3"));
    h->tap("level_buy_panel/prompt_level3/buy");
    EXPECT_EQ(h->prefInt("Total_Cash"), 0);
    EXPECT_EQ(h->prefInt("is_redSas_bought"), 1);
    EXPECT_TRUE(asked("mode1_new"));
}

TEST_F(LevelScreenUnlock, TheShopButtonOnAPanelOpensTheShopAndItsBackButtonComesBack) {
    storeOpen("Level_no_array_forth", 60, 3);
    open("levelScreen_forth");
    h->tap("Items1/3");
    h->step();
    h->tap("level_buy_panel/prompt_level3/store");
    h->step();
    EXPECT_EQ(h->scene(), "store_forth");
    // The shop's back button must return to this bar's own level screen.
    h->tap("back");
    h->step();
    EXPECT_EQ(h->scene(), "levelScreen_forth");
}

}  // namespace
