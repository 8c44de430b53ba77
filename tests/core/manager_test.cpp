/*
 * Tests what creating a manager component does to the stored preferences and to the manager's
 * static fields. The fixture writes a one-object scene, and loading it through GameHarness creates
 * the manager, which seeds missing keys and then shows the stored values in its fields. The fields
 * are static and outlive a test, so the order matters: building a harness resets them, and a test
 * that wants its own starting values sets them after that and before the load.
 */
#include <gtest/gtest.h>

#include <map>

#include "CoreAssets.h"
#include "core/manager.h"
#include "platform/prefs/Prefs.h"

namespace {

// Every key the manager seeds on a fresh install, with its first-run value.
const std::map<std::string, int> kFirstRun = {
    {"Total_Cash", 1000},
    {"ShowHighestScore", 0},
    {"isMode2Unlock", 0},
    {"isMode3Unlock", 0},
    {"mode1_star", 0},
    {"mode2_star", 0},
    {"mode3_star", 0},
    {"level_2_butterTut", 1},
    {"mode_1_butterTut", 1},
    {"level_6_jamTut", 1},
    {"mode_1_jamTut", 1},
    {"level_8_PuddingTut", 1},
    {"mode_1_PuddingTut", 1},
    {"level_11_CakeTut", 1},
    {"mode_1_CakeTut", 1},
    {"level_16_SaladTut", 1},
    {"mode_1_SaladTut", 1},
    {"level_21_CookieTut", 1},
    {"mode_1_CookieTut", 1},
    {"mode_1_coffeeMachine", 1},
    {"level_2_SausageTut", 1},
    {"mode_2_SasTut", 1},
    {"level_5_VegTut", 1},
    {"mode_2_VegTut", 1},
    {"level_7_MuffinTut", 1},
    {"mode_2_MuffineTut", 1},
    {"level_10_CupCakeTut", 1},
    {"mode_2_CupCakeTut", 1},
    {"level_13_cokieTut", 1},
    {"mode_2_CookieTut", 1},
    {"level_17_ketchupTut", 1},
    {"mode_2_ketchUpTut", 1},
    {"level_22_boiledEggTut", 1},
    {"mode_2_boiledEggTut", 1},
    {"IsFirstBreadBurnTut", 1},
    {"LevelComplete_mode2Open", 0},
    {"LevelComplete_mode3Open", 0},
    {"mode1_completed", 0},
    {"mode3_completed", 0},
    {"mode1_butterApplyTut", 1},
};

class ManagerCreation : public ::testing::Test {
protected:
    // The scene is written before a test builds its harness, so load("state") finds it.
    void SetUp() override {
        assets.scene("state", R"({"objects": [{"name": "gameState", "components": [{"type": "manager"}]}]})");
    }

    // No first-run value is -999, so a key whose value could not be read as an int would show up
    // as a difference in the comparisons.
    std::map<std::string, int> storedInts() const {
        std::map<std::string, int> out;
        for (const auto& k : fc::Prefs::store().keys()) out[k] = fc::Prefs::getInt(k, -999);
        return out;
    }

    // As a fixture member the folder outlives the harness, which is a local of the test body and
    // works from this path.
    CoreAssets assets;
};

TEST_F(ManagerCreation, AFreshInstallGetsExactlyTheFirstRunKeys) {
    GameHarness h(assets.options(false));
    h.load("state");

    // Comparing whole maps catches a missing key, an extra key and a wrong value alike.
    EXPECT_EQ(storedInts(), kFirstRun);
    EXPECT_EQ(manager::totalCash, 1000);
    EXPECT_FALSE(manager::isMode2Unlock);
}

TEST_F(ManagerCreation, ExistingKeysStandAndAreLoadedIntoTheFields) {
    GameHarness h(assets.options(false));
    // An earlier first-run seeder, and a player who has made progress.
    fc::Prefs::setInt("Total_Cash", 999);
    fc::Prefs::setInt("ShowHighestScore", 4200);
    fc::Prefs::setInt("isMode2Unlock", 1);
    fc::Prefs::setInt("isMode3Unlock", 2);  // not exactly 1: reads false
    fc::Prefs::setInt("mode2_star", 42);
    fc::Prefs::setInt("level_2_butterTut", 0);
    fc::Prefs::setInt("mode1_completed", 1);
    fc::Prefs::setInt("mode1_butterApplyTut", 0);
    // Both flags start as the opposite of what is expected after the load, so the checks at the
    // end can pass only if the creation writes them.
    manager::isDustbinAnim = true;
    manager::isMode3Unlock = true;
    // Taken just before the load, so the two loops below can tell keys that must stand from keys
    // the manager has to add.
    auto before = storedInts();

    h.load("state");

    auto after = storedInts();
    for (const auto& [key, value] : before) EXPECT_EQ(after[key], value) << key;
    for (const auto& [key, value] : kFirstRun)
        if (!before.contains(key)) {
            EXPECT_EQ(after[key], value) << key;
        }
    // The first-run keys have all been looked up by now, so an equal size means that no key
    // outside that list exists.
    EXPECT_EQ(after.size(), kFirstRun.size());

    EXPECT_EQ(manager::totalCash, 999);
    EXPECT_TRUE(manager::isMode2Unlock);
    EXPECT_FALSE(manager::isMode3Unlock);
    EXPECT_EQ(manager::mode2_star, 42);
    EXPECT_EQ(manager::mode1_star, 0);
    EXPECT_FALSE(manager::isDustbinAnim);
}

// Each scene may hold a manager: a later creation picks up coins earned meanwhile and resets nothing.
TEST_F(ManagerCreation, ASecondCreationReloadsTheCoinsAndKeepsEverythingElse) {
    GameHarness h(assets.options(false));
    h.load("state");
    fc::Prefs::setInt("Total_Cash", 1375);
    fc::Prefs::setInt("mode_2_SasTut", 0);
    // The two fields take opposite paths: totalCash must be replaced by the stored 1375, while
    // levelTarget must keep 250 because a second creation leaves it alone.
    manager::totalCash = 1;
    manager::levelTarget = 250;

    h.load("state");

    EXPECT_EQ(manager::totalCash, 1375);
    EXPECT_EQ(manager::levelTarget, 250);
    // The first-run value of this key is 1, so reading 0 shows that the second load did not seed
    // it again.
    EXPECT_EQ(fc::Prefs::getInt("mode_2_SasTut", -1), 0);
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 1375);
}

// The harness (and --static) reach the fields through the statics registry; a new run starts from the game's values.
TEST(ManagerStatics, ANewRunStartsFromTheGameValues) {
    // These values differ from the game's own and are set before the harness exists, so building
    // it has to put them back.
    manager::totalCash = 5;
    manager::totalCustomers = 2;
    manager::isTimeOut = true;
    GameHarness h;
    EXPECT_EQ(manager::totalCash, 1000);
    EXPECT_EQ(manager::totalCustomers, 7);
    EXPECT_FALSE(manager::isTimeOut);
    // The value is passed as text and must arrive in the int field as a number.
    h.setStatic("manager.levelTarget", "320");
    EXPECT_EQ(manager::levelTarget, 320);
}

}  // namespace
