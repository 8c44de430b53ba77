/*
 * Checks how a cloud text is merged into the prefs of a simulated device. A typical test writes
 * device prefs, builds a text with CloudTextBuilder, merges it and reads the prefs back. The merge
 * also gets a pointer to the text delivered in this run, and that text decides which optional
 * groups are read. Refused texts must leave the whole snapshot as it was, so a merge is all or
 * nothing.
 */
#include "CloudSaveFixture.h"

namespace {

using Text = CloudSaveText;

TEST_F(CloudDevice, EqualOpenLevelsKeepTheHigherStarsOfEachLevel) {
    openLevels("level_no_array", 50, 12);
    setStars("level_star_array", 50, {3, 3, 2, 1});
    CloudTextBuilder cloud;
    cloud.openLevels(cloud.breakfast(), 12);
    cloud.breakfast().stars[0] = 1;  // lower than the device
    cloud.breakfast().stars[2] = 3;  // higher
    cloud.breakfast().stars[5] = 2;  // a level the device never starred
    ASSERT_TRUE(merge(cloud.text()));
    // The larger star wins at each index: 3 over 1 at index 0, 3 over 2 at index 2, and 2 over 0
    // at index 5. Taking either side whole would fail at one of them.
    EXPECT_EQ(firstStars("level_star_array", 7), (std::vector<int>{3, 3, 3, 1, 0, 2, 0}));
    EXPECT_EQ(openCount("level_no_array"), 12);
}

TEST_F(CloudDevice, ACloudBehindTheDeviceLeavesItsLevelsAsTheyAre) {
    openLevels("level_no_array", 50, 15);
    setStars("level_star_array", 50, {3, 2, 3, 3, 1, 2, 3, 3, 2, 3, 3, 1, 2, 3});
    const auto before = snapshot();
    CloudTextBuilder cloud;
    cloud.openLevels(cloud.breakfast(), 10);
    // A star of 1 is no higher than any of the device's first nine, the fifth being equal. With 10
    // open levels against 15 as well, the merge has nothing to raise.
    for (int i = 0; i < 9; ++i) cloud.breakfast().stars[static_cast<size_t>(i)] = 1;
    ASSERT_TRUE(merge(cloud.breakfastOnly()));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CloudDevice, EachRestaurantIsMergedOnItsOwnLevels) {
    openLevels("level_no_array", 50, 3);
    openLevels("Level_no_arrayCupcake", 60, 20);
    setStars("Level_star_arrayCupcake", 60, {3, 3, 3});
    CloudTextBuilder cloud;
    // The restaurants pull in opposite directions: the cloud leads 40 to 3 at breakfast, the
    // device 20 to 2 at cupcake. A merge that picked one side for the whole save would fail one of
    // the two.
    cloud.openLevels(cloud.breakfast(), 40).openLevels(cloud.cupcake(), 2);
    cloud.breakfast().stars[30] = 2;
    cloud.cupcake().stars[0] = 1;
    ASSERT_TRUE(merge(cloud.text()));
    EXPECT_EQ(openCount("level_no_array"), 40);
    EXPECT_EQ(PrefCodec::loadIntArray("level_star_array")[30], 2);
    EXPECT_EQ(openCount("Level_no_arrayCupcake"), 20);
    EXPECT_EQ(firstStars("Level_star_arrayCupcake", 4), (std::vector<int>{3, 3, 3, 0}));
}

TEST_F(CloudDevice, EachKeyRuleRaisesOrTurnsOnlyOneWay) {
    struct Case {
        const char* key;
        int device;  // -1: missing
        int cloud;
        int after;  // -1: still missing
    };
    // Amounts and counts keep the larger value, the isTutorial and isTutorial_cupcake flags go
    // only from 1 to 0, and the other flags only from 0 to 1. isCoffeeTutorial rises, so the
    // direction cannot be told from a key's name.
    const Case cases[] = {
        {"Total_Cash", 999, 500, 999},
        {"Total_Cash", 999, 5000, 5000},
        {"ToasterMachine_quantity", 2, 1, 2},
        {"ToasterMachine_quantity", -1, 3, 3},
        {"isTutorial", 1, 0, 0},
        {"isTutorial", 0, 1, 0},
        {"isTutorial", -1, 1, -1},
        {"isCoffeeTutorial", 0, 1, 1},
        {"isCoffeeTutorial", 1, 0, 1},
        {"is_redSas_bought", -1, 1, 1},
        {"is_redSas_bought", 1, 0, 1},
        {"isTutorial_cupcake", 1, 0, 0},
        {"IsCupcakeVorlaOpen", 0, 1, 1},
        {"PuddingBuyCount", 1, 3, 3},
        {"isNacho_Bought_saladBar", 0, 1, 1},
        {"stoveCount_saladBar", 3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " device " + std::to_string(c.device) + " cloud " + std::to_string(c.cloud));
        // Rows reuse keys. Without this, isTutorial left at 0 by one row would break the next,
        // which expects the key to stay missing.
        fc::Prefs::deleteAll();
        if (c.device >= 0) fc::Prefs::setInt(c.key, c.device);
        CloudTextBuilder cloud;
        ASSERT_TRUE(merge(cloud.set(c.key, c.cloud).text()));
        EXPECT_EQ(fc::Prefs::hasKey(c.key), c.after >= 0);
        if (c.after >= 0) {
            EXPECT_EQ(fc::Prefs::getInt(c.key, -1), c.after);
        }
    }
}

TEST_F(CloudDevice, CloudValuesAreClampedToWhatTheGameCanHold) {
    struct Case {
        const char* key;
        int cloud;
        int after;
    };
    // Each cloud value lies above its key's ceiling, and the last column is that ceiling. Ceilings
    // differ between similar keys: 9 becomes 4 for toast but 3 for cream.
    const Case cases[] = {
        {"toast_Upgrade_No", 9, 4},
        {"cream_upgradeNo", 9, 3},
        {"teaUpgradeNo_saladBar", 7, 4},
        {"LemonTeaMachine_quantity", 5, 2},
        {"breadPlate_Number", 40, 6},
        {"baseBuyCount", 8, 3},
        {"plateCount_saladBar", 99, 6},
        {"Total_Cash", 2'000'000'000, 99'999'999},
        {"gujia_quantity", 1'000'000, 99'999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        fc::Prefs::deleteAll();
        CloudTextBuilder cloud;
        ASSERT_TRUE(merge(cloud.set(c.key, c.cloud).text()));
        EXPECT_EQ(fc::Prefs::getInt(c.key, -1), c.after);
    }
    fc::Prefs::deleteAll();
    fc::Prefs::setInt("cake_quantity", 4);
    CloudTextBuilder negative;
    // A negative cloud amount neither lowers a stock, so 4 stays 4, nor creates a key the device
    // lacks.
    ASSERT_TRUE(merge(negative.set("cake_quantity", -50).set("Total_Cash", -7).text()));
    EXPECT_EQ(fc::Prefs::getInt("cake_quantity"), 4);
    EXPECT_FALSE(fc::Prefs::hasKey("Total_Cash"));
}

TEST_F(CloudDevice, UnlockAndStarFieldsAreClampedToTheirRange) {
    std::string text = CloudTextBuilder().text();
    text = editFields(text, "#LevelStatus#", [](auto& f) { f[1] = "5", f[2] = "-1"; });
    text = editFields(text, "#LevelStarStatus#", [](auto& f) { f[0] = "7", f[1] = "-2"; });
    ASSERT_TRUE(merge(text));
    // Numbers out of range are clamped and the text is still accepted: unlocks 5 and -1 become 1
    // and 0, stars 7 and -2 become 3 and 0.
    EXPECT_EQ(firstStars("level_no_array", 3), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(firstStars("level_star_array", 2), (std::vector<int>{3, 0}));
}

TEST_F(CloudDevice, TheOptionalGroupsFollowTheDeliveredText) {
    CloudTextBuilder cloud;
    cloud.set("creamBuyCount", 2).set("teaCount_saladBar", 3).set("Total_Cash", 1200);
    const std::string full = cloud.text();

    // No load has been delivered this run: the breakfast bar alone.
    ASSERT_TRUE(CloudSaveMerge::merge(full, nullptr));
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 1200);
    EXPECT_FALSE(fc::Prefs::hasKey("creamBuyCount"));
    EXPECT_FALSE(fc::Prefs::hasKey("teaCount_saladBar"));

    // A delivered text with the salad group but no cupcake group.
    std::string saladOnly = cloud.breakfastOnly() + Text::compose({cloud.salad()});
    ASSERT_TRUE(merge(saladOnly));
    EXPECT_FALSE(fc::Prefs::hasKey("creamBuyCount"));
    EXPECT_EQ(fc::Prefs::getInt("teaCount_saladBar"), 3);

    // Prefs build up over the three merges, so creamBuyCount had to be missing until now and can
    // only come from this one.
    ASSERT_TRUE(merge(full));
    EXPECT_EQ(fc::Prefs::getInt("creamBuyCount"), 2);
}

TEST_F(CloudDevice, ATextDeliveredWithGroupsTheFileLacksIsRefused) {
    CloudTextBuilder cloud;
    cloud.set("Total_Cash", 5000);
    const std::string delivered = cloud.text();
    const auto before = snapshot();
    // The delivered text has three groups, the one to merge only breakfast. Even the Total_Cash of
    // the group that is present must not be taken.
    EXPECT_FALSE(CloudSaveMerge::merge(cloud.breakfastOnly(), &delivered));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CloudDevice, AFreshInstallTakesEveryKeyOfAComposedSave) {
    playProfile();
    const std::string saved = CloudSaveMerge::composeCurrent();
    const auto played = snapshot();

    // The old harness has to go first. Assigning directly would build the new one while the old
    // one still exists.
    h.reset();
    h = std::make_unique<GameHarness>();  // a new phone
    // Progress left from the first harness would let the comparison below pass without any merge.
    ASSERT_TRUE(fc::Prefs::store().keys().empty());
    ASSERT_TRUE(merge(saved));
    expectSameProgress(played);
    EXPECT_EQ(CloudSaveMerge::composeCurrent(), saved);
}

}  // namespace
