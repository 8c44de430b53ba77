/*
 * Checks the launch from the "engine" scene to the chooser "main_home": the privacy prompt, the
 * sign-in through the host, calls coming back from the host and the preferences a first run
 * writes. The StartUp cases run in process: they prepare preferences and host answers, open
 * "engine", move time on with step or advance, then look at the scene, the log and the host's call
 * counts. Preparation comes before open, because the start-up acts on it from there on. The Launch
 * cases instead hand a script to runGame and judge the run by its exit code.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menus/engine.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/TempDir.h"
#include "platform/host/HostCallbacks.h"
#include "services/LeaderboardScript_New.h"
#include "support/GameProcess.h"

namespace {

using StartUp = MenuTest;

TEST_F(StartUp, AFreshInstallWaitsOnThePrivacyPromptAndAcceptLeadsToTheChooser) {
    open("engine");
    h->advance(1);
    EXPECT_EQ(h->scene(), "engine");
    EXPECT_TRUE(h->active("privacy_prompt"));
    EXPECT_FALSE(h->hasPref("privacypolicy"));

    h->tap("privacy_prompt/PPAccept");
    EXPECT_EQ(h->prefInt("privacypolicy"), 1);
    EXPECT_EQ(h->scene(), "main_home");
    // The splash goes 2 s after start-up, on the object that survived the move to the chooser.
    EXPECT_EQ(host().count("hideSplashView"), 0);
    // One second passed before the tap, so this second one reaches the 2 s mark; a timer lost in
    // the scene change would leave the count at 0.
    h->advance(1);
    EXPECT_EQ(host().count("hideSplashView"), 1);
}

TEST_F(StartUp, AcceptedTermsGoStraightToTheChooserAfterTheFirstFrame) {
    fc::Prefs::setInt("privacypolicy", 1);
    // Stored as false first, so the true read below can only come from the start-up writing over
    // it.
    PrefCodec::storeBool("isTestingId", false);
    open("engine");
    EXPECT_EQ(h->scene(), "main_home");
    EXPECT_TRUE(PrefCodec::loadBool("isTestingId"));
    EXPECT_EQ(host().count("set_AppId", {"2291"}), 1);
    EXPECT_TRUE(fc::Device::sleepTimeoutNever());
}

TEST_F(StartUp, OnlyASignedOutPlayerIsAskedToSignInOncePerLaunch) {
    for (bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        // The running game goes before the host is reset, and the sign-in answer is set before the
        // new game starts, so each round counts one launch only.
        h.reset();
        host().reset();
        host().setSignedIn(signedIn);
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        fc::Prefs::setInt("privacypolicy", 1);
        open("engine");
        h->step(3);
        EXPECT_EQ(host().count("isLogin"), 1);
        // A signed-in player gives one isLogin call and no sign-in; a signed-out one gives one of
        // each. Running three frames shows that the question isn't repeated.
        EXPECT_EQ(host().count("onSignInButtonClicked"), signedIn ? 0 : 1);
        // is_login keeps the answer the host gave to isLogin: it is still false in the signed-out
        // round, after the sign-in was asked for.
        EXPECT_EQ(h->component<engine>("engine").is_login, signedIn);
    }
}

// Whatever the host does, the player reaches the chooser and every later scene finds "Engine".
struct HostTrouble {
    const char* name;
    std::vector<std::string> failing;  // empty: every host call fails
};

class StartUpWithHostTrouble : public MenuTest, public ::testing::WithParamInterface<HostTrouble> {};

TEST_P(StartUpWithHostTrouble, StillReachesTheChooserWithTheEngineAlive) {
    // An empty list stands for every call, so the "EveryCallFails" case also covers host calls
    // that no list names.
    if (GetParam().failing.empty())
        host().setFailing(true);
    else
        for (const std::string& m : GetParam().failing) host().setFailing(m, true);
    // Both cases include a failing isLogin, which is why the log line at the end is expected for
    // each of them.
    host().setSignedIn(false);
    open("engine");
    EXPECT_TRUE(fc::Device::sleepTimeoutNever());
    EXPECT_TRUE(PrefCodec::loadBool("isTestingId"));
    EXPECT_EQ(host().count("set_AppId"), 1);  // asked for, even after an earlier call failed

    h->tap("privacy_prompt/PPAccept");
    h->step();
    EXPECT_EQ(h->scene(), "main_home");
    EXPECT_TRUE(LeaderboardScript_New::onEngine());
    EXPECT_TRUE(h->exists("engine"));
    h->advance(2);
    // The count goes up for calls that fail too, so 1 here means the splash was asked to go, not
    // that the host did it.
    EXPECT_EQ(host().count("hideSplashView"), 1);
    EXPECT_TRUE(h->logged("host isLogin failed"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpWithHostTrouble,
                         ::testing::Values(HostTrouble{"SignInFails", {"isLogin", "onSignInButtonClicked"}},
                                           HostTrouble{"EveryCallFails", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, ASignInThatFailsLeavesThePlayerSignedOutAndPlaying) {
    host().setSignedIn(false);
    // Needed on top of setSignedIn(false): with the host's usual answer the start-up's own request
    // would sign the player in.
    host().setSignInSucceeds(false);
    fc::Prefs::setInt("privacypolicy", 1);
    open("engine");
    h->step(2);
    EXPECT_EQ(h->scene(), "main_home");
    EXPECT_FALSE(host().signedIn());
    EXPECT_FALSE(h->logged("game services connected"));
}

TEST_F(StartUp, TheHostCallsBackOnlyTheFiveMethodsOfTheEngine) {
    open("engine");
    // post only queues the call, and the next step delivers it. The three posts cover two accepted
    // methods and one that must be refused with a log line.
    fc::HostCallbacks::post("onServicesConnected", "");
    fc::HostCallbacks::post("onSaved", "#LevelStatus#");
    fc::HostCallbacks::post("quitGame", "now");
    EXPECT_FALSE(h->logged("game services connected"));  // delivered at the next step, not inside the host
    h->step();
    EXPECT_TRUE(h->logged("game services connected"));
    // A first run stores "0" here, so one onSaved brings it to "1".
    EXPECT_EQ(h->prefString("CheckFileUpdateRequest"), "1");  // a confirmed save is counted
    EXPECT_TRUE(h->logged("host callback quitGame is not one the game takes; ignored"));
    // With onServicesConnected and onSaved above, these three make up the five. deliver calls at
    // once and returns whether the name was accepted, so no step is needed.
    for (const char* m : {"onLoadGame", "savecloudData", "ReadGameDataLocally_afterLoading"})
        EXPECT_TRUE(fc::HostCallbacks::deliver(m, "x")) << m;
    // A method the engine object has, but not one of the host's five, is not reachable from the host.
    EXPECT_FALSE(fc::HostCallbacks::deliver("reportAchievement", "achievement_first_level"));
    // The refusal has to come before the method runs: no unlock may have reached the host.
    EXPECT_EQ(host().count("CallUnlockAchievements"), 0);
}

TEST_F(StartUp, ASignInThroughTheHostReportsTheServicesConnected) {
    host().setSignedIn(false);
    open("engine");
    // The sign-in result comes back as a host callback, so the log line needs a frame after open.
    h->step();
    EXPECT_TRUE(host().signedIn());
    EXPECT_TRUE(h->logged("game services connected"));
}

// ---- first-run defaults ----

TEST_F(StartUp, AFreshInstallStartsWith999CoinsAndLevelOneOpenInThreeRestaurants) {
    open("engine");
    EXPECT_EQ(h->prefInt("Total_Cash"), 999);
    std::vector<int> fiftyLevelOne(50, 0);
    // Index 0 is level one: 1 means open, and the other 49 entries stay 0.
    fiftyLevelOne[0] = 1;
    EXPECT_EQ(PrefCodec::loadIntArray("level_no_array"), fiftyLevelOne);
    std::vector<int> sixtyLevelOne(60, 0);
    sixtyLevelOne[0] = 1;
    EXPECT_EQ(PrefCodec::loadIntArray("Level_no_arrayCupcake"), sixtyLevelOne);
    EXPECT_EQ(PrefCodec::loadIntArray("Level_star_arraySaladBar"), std::vector<int>(60, 0));
    // The fourth restaurant's array isn't written at all, which differs from an array of zeros.
    EXPECT_FALSE(h->hasPref("Level_no_array_forth"));
    EXPECT_EQ(h->prefInt("isTutorial"), 1);
    EXPECT_EQ(h->prefInt("isTutorial_cupcake"), 1);
    // The fallback of -1 tells a stored 0 from a missing key; without it a default that was never
    // written could pass as 0.
    EXPECT_EQ(h->prefInt("isCoffeeTutorial", -1), 0);
    for (const char* k : {"stoveMakingTime_saladBar", "stoveBurningTime_saladBar", "teaMakingTime_saladBar",
                          "hotTeaMakingTime_saladBar", "coldrinkTime_saladBar", "frenchFryTime_saladBar"})
        EXPECT_EQ(h->prefInt(k), 8) << k;
    for (const char* k : {"baseBuyCount", "breadPlate_Number", "ToasterMachine_quantity", "stoveCount_saladBar"})
        EXPECT_EQ(h->prefInt(k), 1) << k;
    EXPECT_EQ(h->prefInt("LemonTeaMachine_quantity", -1), 0);
    EXPECT_EQ(h->prefString("CheckFileUpdateRequest"), "0");
}

TEST_F(StartUp, DefaultsNeverOverwriteProgressAndRefillOnlyDeletedKeys) {
    fc::Prefs::setInt("Total_Cash", 12);
    // Three entries instead of the usual 50: a start-up that compared lengths, not just the key's
    // presence, would replace them.
    PrefCodec::storeIntArray("level_no_array", {1, 1, 1});  // of another length, still progress
    fc::Prefs::setInt("baseBuyCount", 3);
    open("engine");
    EXPECT_EQ(h->prefInt("Total_Cash"), 12);
    EXPECT_EQ(PrefCodec::loadIntArray("level_no_array"), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(h->prefInt("baseBuyCount"), 3);
    // This key was not set above, so it must be filled in, even though other keys already hold
    // progress.
    EXPECT_EQ(h->prefInt("fruitBuyCount", -1), 0);
}

// Two real launches on one data folder: the terms are asked for once.
TEST(Launch, TheNextLaunchSkipsThePrivacyPrompt) {
    // Both runs share this folder, and it lives until the end of the test; the second run has only
    // the files the first one left.
    fc::TempDir data;
    auto first = runGame({"--headless", "--data-dir", data.path(), "--script", "-"},
                         "frames 2\nexpect scene engine\nexpect pref Total_Cash 999\ntap privacy_prompt/PPAccept\n"
                         "frames 1\nexpect scene main_home\n");
    // Stops here on failure, since the second launch means nothing without the accepted terms
    // saved by the first.
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    // The script never taps the prompt, so reaching "main_home" within two frames proves that it
    // was skipped.
    auto again = runGame({"--headless", "--data-dir", data.path(), "--script", "-"},
                         "frames 2\nexpect scene main_home\nexpect pref privacypolicy 1\n"
                         "expect pref Total_Cash 999\nexpect pref frenchFryTime_saladBar 8\n");
    EXPECT_EQ(again.exitCode, 0) << again.out << again.err;
}

// The desktop host told to fail every call, as a player without game services would run it.
TEST(Launch, AHostThatFailsEveryCallStillLetsThePlayerIn) {
    // Set before runGame so that the launched game inherits it, and removed right after the run so
    // that later launches in this test process get a working host.
    setenv("FC_HOST_FAIL", "all", 1);
    auto r = runGame({"--headless", "--script", "-"},
                     "frames 2\ntap privacy_prompt/PPAccept\nframes 2\nexpect scene main_home\n"
                     "expect pref isTestingId 1\nexpect pref Total_Cash 999\n"
                     "tap initialData/start_btn\nwait 1\ntap mode1\nframes 2\nexpect scene home\n");
    unsetenv("FC_HOST_FAIL");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

}  // namespace
