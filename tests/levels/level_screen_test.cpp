/*
 * Opens the level screen's two components on a bare object and checks how they treat the
 * preference store: missing keys are seeded, present ones are loaded unchanged into the static
 * level arrays. Each test prepares the store first, calls open, and then compares the store with
 * the statics, which outlive a screen and so may hold old values when it opens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PrefCodec.h"
#include "menus/level.h"
#include "menus/levelstardata.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "support/GameHarness.h"

namespace {

// The level screen's own components, as the level screen's scene holds them.
class LevelScreen : public ::testing::Test {
protected:
    // The step gives both components their first frame. Anything a test wants them to find must be
    // in the store before this call.
    void open() {
        fc::GameObject* screen = fc::GameObject::create("levelScreen");
        screen->addComponent<levelstardata>();
        screen->addComponent<level>();
        h.step();
    }
    GameHarness h;
};

TEST_F(LevelScreen, AFreshStoreIsSeededWithLevelOneOpenAndNoStars) {
    levelstardata::Level_no_array.assign(3, 7);  // whatever an earlier screen left
    open();

    std::vector<int> levelOneOpen(50, 0);
    levelOneOpen[0] = 1;
    EXPECT_EQ(PrefCodec::loadIntArray("level_no_array"), levelOneOpen);
    EXPECT_EQ(levelstardata::Level_no_array, levelOneOpen);
    EXPECT_EQ(PrefCodec::loadIntArray("level_star_array"), std::vector<int>(50, 0));
    EXPECT_EQ(levelstardata::Level_star_array, std::vector<int>(50, 0));
}

TEST_F(LevelScreen, StoredArraysAreLoadedAndNotOverwritten) {
    std::vector<int> unlocks(50, 0);
    unlocks[0] = unlocks[1] = unlocks[2] = 1;
    std::vector<int> stars(50, 0);
    stars[0] = 3;
    stars[1] = 2;
    PrefCodec::storeIntArray("level_no_array", unlocks);
    PrefCodec::storeIntArray("level_star_array", stars);
    // The raw text is kept so that the stored form can be compared too, not just the decoded
    // values.
    const std::string storedUnlocks = h.prefString("level_no_array");
    open();

    EXPECT_EQ(levelstardata::Level_no_array, unlocks);
    EXPECT_EQ(levelstardata::Level_star_array, stars);
    EXPECT_EQ(h.prefString("level_no_array"), storedUnlocks);
}

TEST_F(LevelScreen, TheTutorialChainIsSeededOnlyWhereMissingAndTheSoundIsOn) {
    // A first launch seeds true here, so a false that survives shows the key was left alone.
    PrefCodec::storeBool("isTutorial", false);  // a player past the first play
    PrefCodec::storeBool("isBurnTutorial", true);
    fc::Audio::setListenerVolume(0);
    open();

    EXPECT_FALSE(PrefCodec::loadBool("isTutorial"));
    EXPECT_TRUE(PrefCodec::loadBool("isBurnTutorial"));
    // Presence is checked apart from the value, so that a false counts as seeded and not as merely
    // missing.
    EXPECT_TRUE(h.hasPref("isCoffeeTutorial"));
    EXPECT_FALSE(PrefCodec::loadBool("isCoffeeTutorial"));
    EXPECT_TRUE(h.hasPref("isbreadBurnTutorial"));
    // The volume was set to 0 beforehand, so 1 can only come from opening the screen.
    EXPECT_EQ(fc::Audio::listenerVolume(), 1.0f);
}

TEST_F(LevelScreen, AFirstLaunchStartsTheTutorial) {
    open();
    EXPECT_TRUE(PrefCodec::loadBool("isTutorial"));
}

}  // namespace
