/*
 * Presses level buttons and the other buttons of the four level screens and checks where they
 * lead. A level press has three outcomes here: a locked level does nothing visible, a level whose
 * item is missing opens an unlock panel, and otherwise the play scene is loaded. In each of them
 * the pressed number ends up in the restaurant's selected_level static. The parameterised tests
 * run the last two outcomes over the same rows, and the final test walks the whole way from the
 * chooser and back.
 */
#include <algorithm>
#include <string>

#include "MenuFixture.h"
#include "core/manager.h"
#include "menus/level.h"
#include "menus/level_cupcake.h"
#include "menus/level_forth.h"
#include "menus/level_saladBar.h"
#include "platform/engine/Audio.h"
#include "shops/LevelPromptPanel.h"

namespace {

class LevelPress : public MenuTest {
protected:
    // Counts over the whole play log since it was last cleared, so a test that wants the sounds of
    // one press clears the log just before it.
    int clipsPlayed(const std::string& clip) {
        const auto& p = fc::Audio::played();
        return static_cast<int>(std::count_if(p.begin(), p.end(), [&](const auto& c) { return c.clip == clip; }));
    }
    // The play scene was loaded, or asked for while it is not there yet.
    bool playSceneAsked(const std::string& scene) { return h->scene() == scene || h->logged("Scene '" + scene + "'"); }
};

struct Needs {
    const char* name;
    const char* screen;
    const char* unlockKey;
    int levels;
    // Serves as the number of open levels and as the level pressed, so the pressed level is the
    // newest open one and lies on the page the screen opens on.
    int levelNo;
    const char* key;
    int refused;  // a value that fails the test
    int bought;   // a value that passes it
    const char* playScene;
    const char* selected;  // the restaurant's selected_level static
};

class LevelNeeds : public LevelPress, public ::testing::WithParamInterface<Needs> {
protected:
    // The preferences are stored before the screen opens. The sound log is cleared after it, so
    // that sounds of the opening do not enter the counts.
    void openWith(int value) {
        const Needs& n = GetParam();
        storeOpen(n.unlockKey, n.levels, n.levelNo);
        fc::Prefs::setInt(n.key, value);
        open(n.screen);
        fc::Audio::clearPlayed();
    }
    // Adding 9 before dividing rounds up to the page: 5 gives 14 / 10 = 1, 11 gives 2, 21 gives 3,
    // so level 21 is "Items3/21".
    std::string button() const {
        const int n = GetParam().levelNo;
        return "Items" + std::to_string((n + 9) / 10) + "/" + std::to_string(n);
    }
};

TEST_P(LevelNeeds, AMissingItemOpensItsUnlockPanelInsteadOfTheLevel) {
    const Needs& n = GetParam();
    openWith(n.refused);
    h->tap(button());
    // The level number and the sound are there right after the tap, while the panel is looked for
    // one frame later.
    EXPECT_EQ(h->staticValue(n.selected), std::to_string(n.levelNo));
    EXPECT_EQ(clipsPlayed("popUpin"), 1);
    h->step();
    EXPECT_TRUE(h->active("level_buy_panel/prompt_level" + std::to_string(n.levelNo)));
    EXPECT_TRUE(h->active("level_buy_panel/blk"));
    EXPECT_EQ(h->scene(), n.screen);
    // Asked besides the scene check above: a request for a scene that cannot be loaded would leave
    // the level screen in place and show up in the log alone.
    EXPECT_FALSE(playSceneAsked(n.playScene));
}

TEST_P(LevelNeeds, WithTheItemBoughtThePlaySceneLoadsAtThatLevel) {
    const Needs& n = GetParam();
    openWith(n.bought);
    h->tap(button());
    h->step();
    EXPECT_EQ(h->staticValue(n.selected), std::to_string(n.levelNo));
    EXPECT_EQ(clipsPlayed("btnclick"), 1);
    EXPECT_TRUE(playSceneAsked(n.playScene));
    EXPECT_FALSE(h->active("level_buy_panel/blk"));
}

// The refused and bought values are not the same for every item: some pass from 1, others refuse 1
// and pass at 2 or 3. The last row shows that the sea food juice is no plain minimum either, since
// a stored 0 passes where 1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Restaurants, LevelNeeds,
    ::testing::Values(Needs{"BreakfastLemonTea", "home", "level_no_array", 50, 5, "LemonTeaMachine_quantity", 0, 1,
                            "mode1_new", "level.selected_level"},
                      Needs{"BreakfastCorn", "home", "level_no_array", 50, 21, "isCornBought", 0, 1, "mode1_new",
                            "level.selected_level"},
                      Needs{"CupcakeToppings", "home_cupcake", "Level_no_arrayCupcake", 60, 21, "toppingsBuyCount", 1,
                            2, "newGamePlay", "level_cupcake.selected_level"},
                      Needs{"CupcakeBase", "home_cupcake", "Level_no_arrayCupcake", 60, 7, "baseBuyCount", 1, 3,
                            "newGamePlay", "level_cupcake.selected_level"},
                      Needs{"SaladHotTea", "levelScreen_saladbar", "Level_no_arraySaladBar", 60, 11,
                            "hotTeaCount_saladBar", 0, 1, "saladBar_gameplay", "level_saladBar.selected_level"},
                      Needs{"SeaFoodSecondJuice", "levelScreen_forth", "Level_no_array_forth", 60, 23,
                            "tea_count_forth", 1, 2, "forth_gamePlay", "level_forth.selected_level"},
                      Needs{"SeaFoodJuiceNeverSeeded", "levelScreen_forth", "Level_no_array_forth", 60, 23,
                            "tea_count_forth", 1, 0, "forth_gamePlay", "level_forth.selected_level"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelPress, ALockedLevelRefusesThePressButRemembersIt) {
    open("home");
    fc::Audio::clearPlayed();
    h->tap("Items1/2");  // its touch is off: nothing arrives
    EXPECT_EQ(level::selected_level, 1);
    // Calls the handler directly, past the disabled button. The handler refuses the locked level
    // itself, yet selected_level has moved from 1 to 2.
    h->component<level>("levelScreen").onlevelpress(&h->object("Items1/2"));
    h->step();
    EXPECT_EQ(level::selected_level, 2);
    EXPECT_TRUE(fc::Audio::played().empty());
    EXPECT_EQ(h->scene(), "home");
    EXPECT_FALSE(h->active("level_buy_panel/blk"));
}

TEST_F(LevelPress, AnOpenLevelWithoutANeedStartsAtOnce) {
    storeOpen("level_no_array", 50, 4);
    open("home");
    h->tap("Items1/4");
    h->step();
    EXPECT_EQ(h->scene(), "mode1_new");
    EXPECT_EQ(level::selected_level, 4);
    // The expected text is built from the target in memory, so the check holds whatever target the
    // level has.
    EXPECT_EQ(h->label("level_target"), "Level 4  Target " + std::to_string(manager::levelTarget));
}

TEST_F(LevelPress, BackLeadsToTheChooserAfterItsWaitOnEveryScreen) {
    for (const char* screen : {"home", "home_cupcake", "levelScreen_saladbar", "levelScreen_forth"}) {
        SCOPED_TRACE(screen);
        open(screen);
        h->tap("back_btn");
        h->advance(0.3);
        EXPECT_EQ(h->scene(), screen);
        // 0.3 + 0.1 makes 0.4 in total; the chooser is loaded somewhere between the two checks.
        h->advance(0.1);
        EXPECT_EQ(h->scene(), "main_home");
    }
}

TEST_F(LevelPress, TheStoreButtonOpensTheRestaurantsShopAtOnce) {
    open("levelScreen_saladbar");
    h->tap("store_btn");
    // Read without a step in between: the shop is loaded within the tap, unlike the chooser, which
    // follows after a wait.
    EXPECT_EQ(h->scene(), "store_saladBar");
}

// A new player finds the breakfast bar's shop on its level screen, as on the other three, and comes back.
TEST_F(LevelPress, TheBreakfastBarsShopButtonOpensItsShopAndBothWaysBackReturn) {
    open("home");
    ASSERT_TRUE(h->active("TopBar/store_btn"));
    h->tap("TopBar/store_btn");
    EXPECT_EQ(h->scene(), "store");
    h->step();
    h->key("escape");
    h->step();
    EXPECT_EQ(h->scene(), "home");

    h->step();
    h->tap("TopBar/store_btn");
    EXPECT_EQ(h->scene(), "store");
    h->step();
    h->tap("back");
    h->step();
    EXPECT_EQ(h->scene(), "home");
}

TEST_F(LevelPress, TheCupcakeServiceButtonsOnlyClickWhileTheBreakfastOnesOpenTheScreens) {
    auto& services = fc::StandInGameServices::standIn();
    open("home_cupcake");
    h->tap("TopBar/leaderBtn");
    h->tap("TopBar/achievementBtn");
    EXPECT_EQ(services.leaderboardShown() + services.achievementsShown(), 0);
    // Both taps were heard, so the zero above means that the buttons work but open no service
    // screen.
    EXPECT_EQ(clipsPlayed("btnclick"), 2);
    open("home");
    h->tap("TopBar/leaderBtn");
    h->key();  // the screen takes every press until it is closed
    h->tap("TopBar/achievementBtn");
    EXPECT_EQ(services.leaderboardShown(), 1);
    EXPECT_EQ(services.achievementsShown(), 1);
}

// From the chooser into a level of each restaurant and back, the way a player clicks.
TEST_F(LevelPress, APlayerReachesALevelOfEveryOpenRestaurantAndComesBack) {
    fc::Prefs::setInt("privacypolicy", 1);
    PrefCodec::storeBool("isTutorial", false);  // past the first play's tutorial
    storeStars("level_star_array", 50, 150);
    storeStars("Level_star_arraySaladBar", 60, 180);
    storeStars("Level_star_arrayCupcake", 60, 90);
    open("engine");
    h->step();
    // The intro has to swallow this tap; otherwise the assertion below would find the cupcake
    // screen.
    h->tap("mode2");  // under the intro: nothing
    h->step();
    ASSERT_EQ(h->scene(), "main_home");
    h->tap("initialData/start_btn");
    h->advance(1);
    const struct {
        const char* button;
        const char* screen;
        const char* playScene;
    } visits[] = {{"mode2", "home_cupcake", "newGamePlay"},
                  {"mode3", "levelScreen_saladbar", "saladBar_gameplay"},
                  {"mode4", "levelScreen_forth", "forth_gamePlay"},
                  {"mode1", "home", "mode1_new"}};
    for (const auto& v : visits) {
        SCOPED_TRACE(v.screen);
        ASSERT_EQ(h->scene(), "main_home");
        h->tap(v.button);
        h->step();
        ASSERT_EQ(h->scene(), v.screen);
        h->tap("Items1/1");
        h->step();
        EXPECT_TRUE(playSceneAsked(v.playScene));
        // A play scene that did load has replaced the level screen, so there is no back_btn to
        // tap. One that could not be loaded leaves the player on the level screen, and the way
        // back is then tested for real.
        if (h->scene() == v.playScene) {
            // The play scenes' own tests take their way home; here the player starts over at the chooser.
            h->load("main_home");
            h->step();
            continue;
        }
        h->tap("back_btn");
        h->advance(0.4);
        h->step();
    }
}

}  // namespace
