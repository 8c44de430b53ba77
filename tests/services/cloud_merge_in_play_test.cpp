#include <algorithm>
#include <sstream>

#include "CloudSaveFixture.h"
#include "StandInHost.h"
#include "levels/BreakfastLevelFixture.h"
#include "levels/CupcakeLevelFixture.h"
#include "platform/engine/Log.h"

namespace {

// When a cloud save arrives while a level is played.
enum class Moment {
    LastSecond,  // the level's clock shows its last second
    Decision,    // the won level's score submission is the first sign-in (as a player starting on a level screen)
    Stars,       // the result's star sequence is running
};

void PrintTo(Moment m, std::ostream* os) {
    *os << (m == Moment::LastSecond ? "LastSecond" : m == Moment::Decision ? "Decision" : "Stars");
}

// The cloud holds a save made on another phone: cupcake levels 1 to 3 open with 1 and 2 stars, breakfast-bar
// levels 1 to 4 open, and more coins than this phone has.
std::string otherPhonesSave() {
    CloudTextBuilder cloud;
    cloud.openLevels(cloud.cupcake(), 3).openLevels(cloud.breakfast(), 4).set("Total_Cash", 5000);
    cloud.cupcake().stars[0] = 1;
    cloud.cupcake().stars[1] = 2;
    cloud.breakfast().stars[1] = 2;
    cloud.breakfast().stars[9] = 1;
    return cloud.text();
}

// A real data folder (the cloud file is kept there) and a signed-in host whose cloud holds that save.
HarnessOptions withDataFolder() { return {.bootstrap = true, .tempFolder = true}; }

void cloudHoldsASave() {
    host().reset();
    host().cloud().write("plumtavernixNew", otherPhonesSave());
    host().cloud().write("GameRequestNew", "1");
}

// The host answering a load of the save counter: the save is handed over and merged on the next step.
void cloudSaveArrives(GameHarness& h) {
    fc::NativeHost::get().call("loadGameState", {"GameRequestNew"});
    h.step(2);
}

class CupcakeCloudMerge : public CupcakeLevel, public ::testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {
        cloudHoldsASave();
        fc::StandInGameServices::standIn().clear();
        fc::StandInAds::get().reset();
        h = std::make_unique<GameHarness>(withDataFolder());
        acceptPrivacyAndWarmUpAds(*h);
        PrefCodec::storeBool("isTutorial_cupcake", false);
        PrefCodec::storeBool("isTestingId", true);
        // Only the moment under test asks for the cloud; the others have had a save confirmed.
        fc::Prefs::setString("CheckFileUpdateRequest", GetParam() == Moment::Decision ? "0" : "1");
    }
};

TEST_P(CupcakeCloudMerge, TheWonLevelKeepsItsResultStarsAndUnlockAndTheLevelScreenShowsBoth) {
    play(1);  // 20 seconds, won when the clock runs out with the target met
    stopCustomers();
    pastTargetCard();
    onCashClickCupcake::currentCashAmount = 80;  // three stars
    const fc::Ref<fc::GameObject> loaderObject = h->object("levelLoader").ref();

    if (GetParam() == Moment::LastSecond) {
        for (int i = 0; i < 3000 && !(loader().tym_mint == 0 && loader().tym_sec == 1); ++i) h->step();
        ASSERT_EQ(loader().tym_sec, 1);
        cloudSaveArrives(*h);
        EXPECT_FALSE(loadLevelsCupcake::isLevelComplete);
    }
    for (int i = 0; i < 3000 && !loadLevelsCupcake::isLevelComplete; ++i) h->step();
    ASSERT_TRUE(loadLevelsCupcake::isLevelComplete);
    if (GetParam() == Moment::Stars) {
        h->advance(0.6);
        ASSERT_TRUE(h->active("Window-Completed/prompt/star1"));
        cloudSaveArrives(*h);
    }
    h->advance(2);

    ASSERT_TRUE(h->logged("cloud save merged")) << "the cloud save never arrived";
    EXPECT_TRUE(loaderObject) << "the play scene was loaded again";
    EXPECT_EQ(h->scene(), "newGamePlay");
    EXPECT_TRUE(h->active("Window-Completed"));
    EXPECT_TRUE(h->active("Window-Completed/prompt/star3"));
    EXPECT_TRUE(h->component<fc::Button>("Window-Completed/prompt/next").interactable);
    const std::vector<int> stars = PrefCodec::loadIntArray("Level_star_arrayCupcake");
    const std::vector<int> open = PrefCodec::loadIntArray("Level_no_arrayCupcake");
    ASSERT_GE(stars.size(), 3u);
    ASSERT_GE(open.size(), 4u);
    EXPECT_EQ(stars[0], 3) << "the won stars, above the cloud's";
    EXPECT_EQ(stars[1], 2) << "the cloud's stars";
    EXPECT_EQ(std::vector<int>(open.begin(), open.begin() + 4), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(h->prefInt("Total_Cash"), 5000);

    h->tap("Window-Completed/prompt/home");
    h->advance(0.5);
    h->step();
    ASSERT_EQ(h->scene(), "home_cupcake");
    EXPECT_EQ(h->label("TopBar/total_coins"), "5000");
    EXPECT_TRUE(h->active("1/unlocked/star3/starFill"));
    EXPECT_TRUE(h->active("2/unlocked/star2/starFill"));
    EXPECT_FALSE(h->active("2/unlocked/star3/starFill"));
    EXPECT_FALSE(h->active("3/locked"));
    EXPECT_TRUE(h->active("4/locked"));
}

INSTANTIATE_TEST_SUITE_P(Moments, CupcakeCloudMerge,
                         ::testing::Values(Moment::LastSecond, Moment::Decision, Moment::Stars), [](const auto& info) {
                             std::ostringstream os;
                             PrintTo(info.param, &os);
                             return os.str();
                         });

class BreakfastCloudMerge : public BreakfastLevel {
protected:
    void SetUp() override {
        cloudHoldsASave();
        fc::StandInGameServices::standIn().clear();
        fc::StandInAds::get().reset();
        h = std::make_unique<GameHarness>(withDataFolder());
        acceptPrivacyAndWarmUpAds(*h);
        PrefCodec::storeBool("isTutorial", false);
        fc::Prefs::setString("CheckFileUpdateRequest", "1");
    }
};

TEST_F(BreakfastCloudMerge, ASaveMergedDuringTheStarsLeavesTheResultAndTheNextLevelScreenReadsIt) {
    std::vector<int> reached(50, 0);
    std::fill(reached.begin(), reached.begin() + 10, 1);
    PrefCodec::storeIntArray("level_no_array", reached);
    play(10);
    untilClockRuns();
    const fc::Ref<fc::GameObject> loaderObject = h->object("levelLoader").ref();
    finishLevel(281, 1.0f);
    h->advance(0.6);
    cloudSaveArrives(*h);
    h->advance(1.5);

    ASSERT_TRUE(h->logged("cloud save merged"));
    EXPECT_TRUE(loaderObject) << "the play scene was loaded again";
    EXPECT_TRUE(h->active("Window-Completed/prompt/star3"));
    EXPECT_EQ(PrefCodec::loadIntArray("level_star_array").at(9), 3);
    const std::vector<int> open = PrefCodec::loadIntArray("level_no_array");
    EXPECT_EQ(std::count(open.begin(), open.end(), 1), 11) << "the won level's next is open";
    EXPECT_EQ(open.at(10), 1);

    h->tap("Window-Completed/prompt/home");
    h->advance(0.5);
    h->step();
    ASSERT_EQ(h->scene(), "home");
    EXPECT_EQ(h->label("TopBar/total_coins"), "5000");
    // Levels 1 to 10 are on the first page, which is turned away from.
    auto shown = [&](const std::string& path) { return h->object(path).activeSelf(); };
    EXPECT_FALSE(shown("11/locked"));
    EXPECT_TRUE(shown("12/locked"));
    EXPECT_TRUE(shown("10/unlocked/star3/starFill")) << "the won stars, above the cloud's";
    EXPECT_TRUE(shown("2/unlocked/star2/starFill")) << "the cloud's stars";
    EXPECT_FALSE(shown("2/unlocked/star3/starFill"));
}

// Outside play the scene is loaded again, so that its components show the merged values at once.
TEST(CloudMergeOnAMenu, TheLevelScreenIsLoadedAgainWithTheMergedValues) {
    cloudHoldsASave();
    GameHarness h(withDataFolder());
    fc::Prefs::setInt("privacypolicy", 1);
    h.load("home_cupcake");
    h.step();
    const fc::Ref<fc::GameObject> before = h.object("TopBar/total_coins").ref();
    EXPECT_TRUE(h.active("3/locked"));
    cloudSaveArrives(h);
    h.step();
    EXPECT_FALSE(before) << "the menu was not loaded again";
    EXPECT_EQ(h.label("TopBar/total_coins"), "5000");
    EXPECT_FALSE(h.active("3/locked"));
}

}  // namespace
