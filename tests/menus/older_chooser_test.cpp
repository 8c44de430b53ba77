/*
 * Covers the older chooser, whose three mode panels hold the level buttons. Opening it seeds
 * missing arrays, draws locks and stars, and decides which modes are offered; a later frame takes
 * up unlock requests left in the preferences. Pressing a level leads either to a tutorial panel or
 * to a loading page that asks for the play scene after a wait, so these tests advance the clock to
 * both sides of that wait.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "core/manager.h"
#include "menus/ButtonMessage.h"
#include "menus/levelController.h"
#include "platform/engine/Audio.h"
#include "platform/ui/Image.h"

namespace {

class OlderChooser : public MenuTest {
protected:
    std::string btn(int mode, int levelNo) {
        return "mode" + std::to_string(mode) + "_panel/levels/" + std::to_string(levelNo);
    }
    // Reads the object's own flag, so a button can be checked whether or not its mode panel is the
    // one on view.
    bool shown(const std::string& path) { return h->object(path).activeSelf(); }
    std::string sprite(const std::string& path) { return h->component<fc::Image>(path).sprite; }
    int clipsPlayed(const std::string& clip) {
        const auto& p = fc::Audio::played();
        return static_cast<int>(std::count_if(p.begin(), p.end(), [&](const auto& c) { return c.clip == clip; }));
    }
};

TEST_F(OlderChooser, AFreshStartOpensLevelOneOfEachModeAndSeedsTheArrays) {
    open("levelChooser");
    for (int mode = 1; mode <= 3; ++mode) {
        EXPECT_FALSE(shown(btn(mode, 1) + "/lockedLayer")) << mode;
        EXPECT_TRUE(shown(btn(mode, 2) + "/lockedLayer")) << mode;
        EXPECT_FALSE(shown(btn(mode, 1) + "/Star1/Star1")) << mode;
    }
    // Thirty levels to a mode, with level 1 open and the rest locked.
    std::vector<bool> levelOne(30, false);
    levelOne[0] = true;
    EXPECT_EQ(PrefCodec::loadBoolArray("isLevelUnockMode2"), levelOne);
    EXPECT_EQ(PrefCodec::loadIntArray("NoOfStars_3"), std::vector<int>(30, 0));
}

TEST_F(OlderChooser, StarsShowTheirPicturesAndRaiseTheStoredTotalOnly) {
    // Mode 1 has no stored total, so 3 + 2 + 1 = 6 is written. Mode 2 has 50 stored against a sum
    // of 3, and the higher stored total stays.
    PrefCodec::storeIntArray("NoOfStars_1", {3, 2, 1});
    fc::Prefs::setInt("mode2_star", 50);
    PrefCodec::storeIntArray("NoOfStars_2", {3});
    open("levelChooser");
    const std::string two = btn(1, 2);
    EXPECT_TRUE(shown(two + "/Star1/Star1"));
    EXPECT_FALSE(shown(two + "/Star2/Star2"));  // two stars: the first and the third picture
    EXPECT_TRUE(shown(two + "/Star3/Star3"));
    EXPECT_TRUE(shown(btn(1, 1) + "/Star2/Star2"));
    EXPECT_FALSE(shown(btn(1, 3) + "/Star3/Star3"));
    EXPECT_EQ(h->prefInt("mode1_star"), 6);
    EXPECT_EQ(manager::mode1_star, 6);
    EXPECT_EQ(h->prefInt("mode2_star"), 50);
}

// Mode 2 is offered from 65 stars in mode 1. Mode 3 goes by both totals together: 100 + 49 = 149
// is not enough, 100 + 50 = 150 is.
struct Offer {
    const char* name;
    int mode1Stars, mode2Stars;
    bool mode2Offered, mode3Offered;
};

class OlderChooserOffers : public OlderChooser, public ::testing::WithParamInterface<Offer> {};

TEST_P(OlderChooserOffers, ModesAreOfferedOnceTheEarlierModesHaveEnoughStars) {
    fc::Prefs::setInt("mode1_star", GetParam().mode1Stars);
    fc::Prefs::setInt("mode2_star", GetParam().mode2Stars);
    open("levelChooser");
    EXPECT_EQ(sprite("mode2"), GetParam().mode2Offered ? "mode2_open" : "mode2_closed");
    EXPECT_EQ(shown("mode2/forSale"), GetParam().mode2Offered);
    EXPECT_EQ(sprite("mode3"), GetParam().mode3Offered ? "mode3_open" : "mode3_closed");
    EXPECT_EQ(shown("mode3/forSale"), GetParam().mode3Offered);
}

INSTANTIATE_TEST_SUITE_P(Stars, OlderChooserOffers,
                         ::testing::Values(Offer{"m64", 64, 0, false, false}, Offer{"m65", 65, 0, true, false},
                                           Offer{"t149", 100, 49, true, false}, Offer{"t150", 100, 50, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OlderChooser, AModeRequestIsTakenUpInTheNextFrameAndConsumed) {
    open("levelChooser");
    // Stored after the chooser has opened, so it is the running frame that has to notice it. The
    // key is removed once it has been taken up.
    fc::Prefs::setInt("Mode_2_Open", 1);
    h->step();
    EXPECT_TRUE(manager::isMode2Unlock);
    EXPECT_TRUE(PrefCodec::loadBool("isMode2Unlock"));
    EXPECT_EQ(sprite("mode2"), "mode2_open");
    EXPECT_FALSE(h->hasPref("Mode_2_Open"));
    EXPECT_FALSE(manager::isMode3Unlock);
}

TEST_F(OlderChooser, ATutorialLevelShowsItsPanelWhileTheFlagIsSetAndLoadsAfterItsWaitOtherwise) {
    PrefCodec::storeBoolArray("isLevelUnockMode1", {true, true});
    PrefCodec::storeBool("level_2_butterTut", true);
    open("levelChooser");
    h->tap(btn(1, 2));
    EXPECT_EQ(levelController::currentLevel, 2);
    EXPECT_TRUE(h->active("mode1_panel/Window Panel/level_2_butter_tut"));
    EXPECT_FALSE(h->active("Loading_animation_pg"));
    // Longer than the 4 seconds after which a level loads, so no load was started behind the
    // tutorial panel.
    h->advance(5);
    EXPECT_EQ(h->scene(), "levelChooser");

    // The flag is read at the press: changing it is enough, without opening the chooser again.
    PrefCodec::storeBool("level_2_butterTut", false);
    h->tap(btn(1, 2));
    EXPECT_TRUE(h->active("Loading_animation_pg"));
    // The label shown is the one label_count names, so the test follows that number instead of
    // fixing one.
    EXPECT_TRUE(h->active("Loading_animation_pg/Labels/Label_" + std::to_string(levelController::label_count)));
    EXPECT_EQ(levelController::mode_no, 1);
    // 3.9 + 0.1 brings the wait to exactly 4.0.
    h->advance(3.9);
    EXPECT_EQ(h->scene(), "levelChooser");
    h->advance(0.1);
    EXPECT_EQ(h->scene(), "mode1_new");
}

TEST_F(OlderChooser, ModeThreeLoadsSilentlyAfterSixSecondsAndAMissingSceneKeepsTheChooser) {
    open("levelChooser");
    fc::Audio::clearPlayed();
    h->tap(btn(3, 1));
    EXPECT_EQ(clipsPlayed("btn_sound"), 0);
    EXPECT_EQ(levelController::mode_no, 3);
    h->advance(6);
    EXPECT_TRUE(h->logged("Scene 'mode3_new'"));
    EXPECT_EQ(h->scene(), "levelChooser");
    // The loading page must go away when the scene cannot be loaded, or it would stay over the
    // chooser. The press on mode 2 below shows that the chooser still answers.
    EXPECT_FALSE(h->active("Loading_animation_pg"));

    h->tap(btn(2, 1));
    EXPECT_EQ(clipsPlayed("btn_sound"), 1);
    h->advance(6);
    EXPECT_TRUE(h->logged("Scene 'mode2_new'"));
}

TEST_F(OlderChooser, TheClickedNameIsKeptEvenByADisabledMessage) {
    open("levelChooser");
    h->object(btn(2, 1)).getComponent<ButtonMessage>()->setEnabled(false);
    h->tap(btn(2, 1));
    // The name is noted before the enabled state matters, so code that reads BtnName sees this
    // press although no message went out.
    EXPECT_EQ(ButtonMessage::BtnName, "1");
    EXPECT_FALSE(h->active("Loading_animation_pg"));  // nothing was sent
}

}  // namespace
