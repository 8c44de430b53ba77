/*
 * Drives the restaurant chooser through its buttons and checks what it shows, what it stores and
 * where it leads. A test first writes star arrays or preferences, then opens the scene, which adds
 * the stars up, opens the restaurants whose threshold is reached and stores that as lasting flags.
 * The intro, sound and sign-in tests depend on state outside the scene, so they set it before the
 * step they judge.
 */
#include <string>

#include "MenuFixture.h"
#include "core/veltramor_engine.h"
#include "menus/engine.h"
#include "menus/main_home.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Device.h"
#include "platform/ui/Image.h"

namespace {

// Adds to the menu fixture a way past the cloud intro and a reader for the sprite name by which a
// button shows its state.
class Chooser : public MenuTest {
protected:
    // The chooser as a return from a level screen: no intro.
    void openChooser() {
        // The flag is static and may still be set, so it is cleared before the load. With the
        // intro playing, the top bar would be hidden and the restaurants' animators off.
        engine::isClouds = false;
        open("main_home");
    }
    std::string sprite(const std::string& path) { return h->component<fc::Image>(path).sprite; }
};

// Stars spread over the restaurants that have them: cupcake, breakfast bar, salad bar, sea food.
struct StarCase {
    // Names the generated test. The four star counts are totals that storeStars() spreads over
    // levels, three to a level: 119 becomes 39 levels of three and one of two.
    const char* name;
    int cupcake, breakfast, salad, sea;
    // The first restaurant has no flag here, since it is not bought with stars.
    bool cupcakeOpen, saladOpen, seaOpen;
};

class ChooserThresholds : public Chooser, public ::testing::WithParamInterface<StarCase> {};

// The sum over the four restaurants counts, whichever of them earned the stars. It opens the
// cupcake shop at 120, the salad bar at 300 and the sea food at 420, and flag, sprite and tap must
// agree on that.
TEST_P(ChooserThresholds, TheStarTotalOpensEachRestaurantAtItsThreshold) {
    const StarCase& c = GetParam();
    storeStars("Level_star_arrayCupcake", 60, c.cupcake);
    storeStars("level_star_array", 50, c.breakfast);
    storeStars("Level_star_arraySaladBar", 60, c.salad);
    storeStars("Level_star_array_forth", 60, c.sea);
    openChooser();
    EXPECT_EQ(h->label("total_stars"), std::to_string(c.cupcake + c.breakfast + c.salad + c.sea));
    EXPECT_EQ(PrefCodec::loadBool("IsCupcakeVorlaOpen"), c.cupcakeOpen);
    EXPECT_EQ(PrefCodec::loadBool("isSaladBarBought"), c.saladOpen);
    EXPECT_EQ(PrefCodec::loadBool("isForthRestoBought"), c.seaOpen);
    EXPECT_EQ(sprite("mode2"), c.cupcakeOpen ? "cupcake_open" : "cupcake_closed");
    EXPECT_EQ(sprite("mode3"), c.saladOpen ? "saladbar_open" : "saladbar_closed");
    EXPECT_EQ(sprite("mode4"), c.seaOpen ? "seafood_open" : "seafood_closed");

    // A closed restaurant ignores the tap: the scene stays and selectMode keeps its 1.
    h->tap("mode2");
    h->step();
    EXPECT_EQ(h->scene(), c.cupcakeOpen ? "home_cupcake" : "main_home");
    EXPECT_EQ(h->prefInt("selectMode"), c.cupcakeOpen ? 2 : 1);
}

// The cases come in pairs, one star short and exactly enough. The last one reaches 120 + 150 + 140
// + 10 = 420 and so also shows that sea-food stars count.
INSTANTIATE_TEST_SUITE_P(Totals, ChooserThresholds,
                         ::testing::Values(StarCase{"s119", 0, 119, 0, 0, false, false, false},
                                           StarCase{"s120", 0, 120, 0, 0, true, false, false},
                                           StarCase{"s299", 60, 150, 89, 0, true, false, false},
                                           StarCase{"s300", 60, 150, 90, 0, true, true, false},
                                           StarCase{"s419", 120, 150, 149, 0, true, true, false},
                                           StarCase{"s420", 120, 150, 140, 10, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first total of 300 opens the salad bar and the second is only 150. The stored flag decides
// from then on, so a lower total must not clear it.
TEST_F(Chooser, AnOpenedRestaurantStaysOpenWhenTheStarsLaterFall) {
    storeStars("level_star_array", 50, 150);
    storeStars("Level_star_arraySaladBar", 60, 150);
    openChooser();
    ASSERT_TRUE(PrefCodec::loadBool("isSaladBarBought"));
    storeStars("Level_star_arraySaladBar", 60, 0);  // a cloud merge brought fewer stars
    openChooser();
    EXPECT_EQ(h->label("total_stars"), "150");
    EXPECT_TRUE(PrefCodec::loadBool("isSaladBarBought"));
    h->tap("mode3");
    h->step();
    EXPECT_EQ(h->scene(), "levelScreen_saladbar");
    EXPECT_EQ(h->prefInt("selectMode"), 3);
}

TEST_F(Chooser, AFreshInstallCountsTheSeededArraysAndMissesNoSeaFoodArray) {
    // Enters through the start scene and stores no arrays, so the zero stars and 999 coins are
    // what the game itself sets up.
    open("engine");
    h->tap("privacy_prompt/PPAccept");
    h->step();
    ASSERT_EQ(h->scene(), "main_home");
    EXPECT_EQ(h->label("total_stars"), "0");
    EXPECT_EQ(h->label("total_coins"), "999");
    EXPECT_EQ(h->prefInt("selectMode"), 1);
    EXPECT_TRUE(h->active("prompt_here/Prompt_1"));
}

// The two stored levels give 3 + 2 = 5. The unreadable array adds nothing and does not stop the
// count.
TEST_F(Chooser, AShortOrDamagedStarArrayCountsWhatItHolds) {
    PrefCodec::storeIntArray("level_star_array", {3, 2});
    fc::Prefs::setString("Level_star_arrayCupcake", "not an array");
    openChooser();
    EXPECT_EQ(h->label("total_stars"), "5");
}

TEST_F(Chooser, TheMarkerShowsTheRestaurantChosenLast) {
    fc::Prefs::setInt("selectMode", 3);
    openChooser();
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(h->active("prompt_here/Prompt_" + std::to_string(m)), m == 3) << m;
}

// The intro holds back the top bar and the animators until its start button is pressed and the
// clouds have moved away, within one second in all.
TEST_F(Chooser, TheCloudIntroPlaysOnTheFirstVisitOfALaunchOnly) {
    engine::isClouds = true;
    open("main_home");
    EXPECT_TRUE(h->active("initialData"));
    EXPECT_FALSE(h->active("TopBar"));
    EXPECT_FALSE(h->component<fc::Animator>("mode2").enabled());
    h->tap("initialData/start_btn");
    h->advance(0.1);
    EXPECT_TRUE(h->component<fc::Animator>("initialData/cloud1").enabled());
    h->advance(0.9);
    EXPECT_FALSE(h->active("initialData"));
    EXPECT_TRUE(h->active("TopBar"));
    EXPECT_TRUE(h->active("main_home/Camera"));
    EXPECT_TRUE(h->component<fc::Animator>("mode2").enabled());

    // Leaves and comes back without touching the flag, so the missing intro shows that the first
    // visit cleared it.
    h->tap("mode1");
    h->step();
    h->tap("back_btn");
    h->advance(0.5);
    ASSERT_EQ(h->scene(), "main_home");
    EXPECT_FALSE(h->active("initialData"));
    EXPECT_TRUE(h->active("TopBar"));
}

// The dimming object prompt_trans follows the exit prompt. No closes both without a quit request,
// while yes also tells the host once.
TEST_F(Chooser, BackOpensTheExitPromptNoClosesItYesQuits) {
    openChooser();
    EXPECT_FALSE(h->active("exit"));
    h->key("escape");
    EXPECT_TRUE(h->active("exit"));
    EXPECT_TRUE(h->active("prompt_trans"));
    h->tap("exit/no");
    EXPECT_FALSE(h->active("exit"));
    EXPECT_FALSE(h->active("prompt_trans"));
    EXPECT_FALSE(fc::Device::quitRequested());

    h->key("escape");
    h->tap("exit/yes");
    EXPECT_FALSE(h->active("exit"));
    EXPECT_EQ(host().count("exit_Activity"), 1);
    EXPECT_TRUE(fc::Device::quitRequested());
}

TEST_F(Chooser, TheSoundButtonSwitchesEverythingOffAndOnAgain) {
    // Gives the test a known starting state, since the button toggles.
    veltramor_engine::setSound(true);
    openChooser();
    h->tap("TopBar/soundBtn");
    EXPECT_FALSE(veltramor_engine::isSound || veltramor_engine::isBGSound || veltramor_engine::isVibration);
    // The default of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(h->prefInt("isSound", -1), 0);
    EXPECT_EQ(sprite("TopBar/soundBtn"), "sound_off");
    h->tap("TopBar/soundBtn");
    EXPECT_TRUE(veltramor_engine::isSound && veltramor_engine::isBGSound && veltramor_engine::isVibration);
    EXPECT_EQ(sprite("TopBar/soundBtn"), "sound_on");
}

TEST_F(Chooser, TheServiceScreensOpenWhenSignedInAndAskForASignInOtherwise) {
    openChooser();
    auto& services = fc::StandInGameServices::standIn();
    // Each screen takes the presses until it is closed.
    h->tap("TopBar/leaderBtn");
    h->key();
    h->tap("TopBar/achievementBtn");
    h->key();
    EXPECT_EQ(services.leaderboardShown(), 1);
    EXPECT_EQ(services.achievementsShown(), 1);

    // Signed out and with the sign-in failing, neither screen may open. The counts stay at 1 and
    // each button makes one sign-in request.
    host().setSignedIn(false);
    host().setSignInSucceeds(false);
    h->tap("TopBar/leaderBtn");
    h->key();
    h->tap("TopBar/achievementBtn");
    h->key();
    EXPECT_EQ(services.leaderboardShown(), 1);
    EXPECT_EQ(services.achievementsShown(), 1);
    EXPECT_EQ(host().count("onSignInButtonClicked"), 2);
}

TEST_F(Chooser, PrivacyPageAndComingSoonBadge) {
    openChooser();
    EXPECT_FALSE(h->active("privacypolicy_prompt"));
    h->tap("TopBar/ppBtn");
    EXPECT_TRUE(h->active("privacypolicy_prompt"));
    h->tap("privacypolicy_prompt/pp_back");
    EXPECT_FALSE(h->active("privacypolicy_prompt"));
    EXPECT_FALSE(h->active("prompt_trans"));

    h->tap("more_games");
    EXPECT_TRUE(h->active("more_games/cooming"));
    // The badge goes away by itself, and the press must not leave the chooser.
    h->advance(0.6);
    EXPECT_FALSE(h->active("more_games/cooming"));
    EXPECT_EQ(h->scene(), "main_home");
}

}  // namespace
