/*
 * Tests a developer panel that joins the Engine object only when FC_DEV_TEST_PANEL is set at
 * launch. Its buttons raise and submit the score in ShowHighestScore, write it to GameData.txt and
 * the BreakfastTest slot, and load it back. A loaded text reaches the file first and the pref
 * about three seconds later. The tests tap the buttons, then read prefs, host calls and the log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../support/GameHarness.h"
#include "StandInHost.h"
#include "platform/prefs/Prefs.h"
#include "services/CloudSave.h"
#include "services/adtest.h"
#include "services/saveDataNew.h"

namespace {

std::unique_ptr<GameHarness> launch(bool panelOn) {
    // The variable is set or removed explicitly, so the environment the tests run in has no say.
    if (panelOn)
        setenv("FC_DEV_TEST_PANEL", "1", 1);
    else
        unsetenv("FC_DEV_TEST_PANEL");
    // Done before the harness is built, so the calls made during launch stay recorded for the
    // tests to count.
    resetHost();
    HarnessOptions o;
    o.bootstrap = true;
    o.tempFolder = true;
    auto h = std::make_unique<GameHarness>(o);
    // The setting has been read by now. Clearing it keeps the panel out of games launched later in
    // the same process.
    unsetenv("FC_DEV_TEST_PANEL");
    h->step();
    return h;
}

std::string testFile(const GameHarness& h) {
    std::ifstream in(h.dataDir() + "/GameData.txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class TestPanel : public ::testing::Test {
protected:
    ~TestPanel() override { resetHost(); }
    std::unique_ptr<GameHarness> h = launch(true);
};

TEST(TestPanelSetting, IsOffUnlessSet) {
    auto h = launch(false);
    EXPECT_EQ(h->object("Engine").getComponent<adtest>(), nullptr);
    EXPECT_EQ(h->object("Engine").getComponent<saveDataNew>(), nullptr);
    EXPECT_FALSE(h->exists("adtestPanel"));
    EXPECT_FALSE(h->hasPref("ShowHighestScore"));
    EXPECT_EQ(host().count("intailizePlusOneText"), 0);
    // This test does not use the fixture, whose destructor would otherwise do this.
    resetHost();
}

TEST_F(TestPanel, StartsOnEngineWithItsButtonsAndPreparesTheHost) {
    EXPECT_NE(h->object("Engine").getComponent<adtest>(), nullptr);
    EXPECT_TRUE(h->active("Engine/adtestPanel/game load"));
    EXPECT_EQ(h->prefInt("ShowHighestScore"), 10);
    EXPECT_EQ(host().count("intailizePlusOneText", {"#00a8e6", "Recommend Us", "9"}), 1);
    EXPECT_EQ(host().count("intailizePlusOneButton", {"0", "10", "0"}), 1);
    EXPECT_EQ(host().count("hideplusOneButton", {"false"}), 1);
}

TEST_F(TestPanel, SubmitScoreAddsAHundredEachPressWhileSignedIn) {
    for (int i = 0; i < 3; ++i) h->tap("Engine/adtestPanel/submit_score");
    // The score starts at 10, so three presses submit 110, 210 and 310.
    for (const char* score : {"110", "210", "310"})
        EXPECT_EQ(host().count("submitScoreOnBoard", {score, "Best Score"}), 1) << score;
    EXPECT_TRUE(h->logged("Score:310"));

    host().setSignedIn(false);
    h->tap("Engine/adtestPanel/submit_score");
    // Signed out, a press neither submits nor adds its hundred, and the score button asks for
    // sign-in instead of opening the leaderboards.
    EXPECT_EQ(h->prefInt("ShowHighestScore"), 310);
    h->tap("Engine/adtestPanel/score");
    EXPECT_EQ(host().count("onSignInButtonClicked"), 1);
    EXPECT_EQ(host().count("onShowLeaderboardsRequested"), 0);
}

TEST_F(TestPanel, GameSaveWritesTheTestFileAndSendsItToItsSlot) {
    fc::Prefs::setInt("ShowHighestScore", 40);
    // The default "none" lets the later comparison hold even if the counter was never written.
    const std::string counted = h->prefString("CheckFileUpdateRequest", "none");
    h->tap("Engine/adtestPanel/game save");
    const std::string saved = "#SaveScore#\n40\n#end#\n";
    EXPECT_EQ(testFile(*h), saved);
    EXPECT_EQ(host().count("saveGameState", {"BreakfastTest", saved, "", "saveData"}), 1);
    // The host's confirmation arrives with the next step, not during the tap.
    h->step();
    EXPECT_TRUE(h->logged("data saved call back from server,,,,,,,#SaveScore#"));
    EXPECT_EQ(h->prefString("CheckFileUpdateRequest", "none"), counted) << "not a full save: nothing counted";
}

TEST_F(TestPanel, ALoadedScoreIsTakenThreeSecondsAfterItArrives) {
    const std::string loaded = "#TotalLevelUnlock_mode1#\n5\n#end#\n#SaveScore#\n75\n#end#\n";
    host().cloud().write("BreakfastTest", loaded);
    h->tap("Engine/adtestPanel/game load");
    EXPECT_EQ(host().count("loadGameState", {"BreakfastTest"}), 1);
    // 2.9 seconds is just short of the delay and 3.1 just past it. The result must be 75 from the
    // #SaveScore# section, not the 5 of the section before it.
    h->advance(2.9);
    EXPECT_EQ(h->prefInt("ShowHighestScore"), 10);
    h->advance(0.2);
    EXPECT_EQ(h->prefInt("ShowHighestScore"), 75);
    EXPECT_EQ(testFile(*h), loaded);
    EXPECT_FALSE(adtest::onloadReturned);
}

TEST_F(TestPanel, ItsOwnSaveLoadedBackChangesNothing) {
    h->tap("Engine/adtestPanel/game save");
    fc::Prefs::setInt("ShowHighestScore", 55);
    h->tap("Engine/adtestPanel/game load");
    h->advance(3.5);
    EXPECT_TRUE(h->logged("file exists"));
    // The panel's own save has no #TotalLevelUnlock_mode1# line, which the texts that do load
    // carry. The score therefore stays at 55 instead of falling back to the saved 10.
    EXPECT_FALSE(h->logged("file contain"));
    EXPECT_EQ(h->prefInt("ShowHighestScore"), 55);
}

TEST_F(TestPanel, AScoreLineThatIsNoNumberEndsTheRead) {
    // 20 is taken, "lots" stops the read, and the 90 after it is never reached.
    host().cloud().write("BreakfastTest", "#TotalLevelUnlock_mode1#\n#SaveScore#\n20\nlots\n90\n#end#\n");
    h->tap("Engine/adtestPanel/game load");
    h->advance(3.5);
    EXPECT_EQ(h->prefInt("ShowHighestScore"), 20);
}

}  // namespace
