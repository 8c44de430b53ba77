/*
 * Runs scripts through ScriptRunner inside the test process and checks the exit code, the output
 * and the error text. runScript parses a command line, feeds the script in as standard input and
 * collects the result in an Outcome. Readings, failed checks and trace lines go to the output,
 * while bad scripts and game failures go to the error text. A failed check lets the script go on;
 * a game failure or a quit ends it. The test scenes hold objects made for this, such as a counter
 * that counts presses and a bomb that throws when tapped.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TouchProbe.h"
#include "core/Bootstrap.h"
#include "platform/headless/RunOptions.h"
#include "platform/headless/ScriptRunner.h"

namespace {

struct Outcome {
    // Not one of the runner's exit codes, so an Outcome that was never filled in cannot pass for a
    // result.
    int code = -1;
    std::string out, err;
};

// The runner in-process, the way main() calls it, on the test-only scenes.
Outcome runScript(const std::string& script, const std::string& scene, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--assets", FC_TEST_ASSETS_DIR, "--scene", scene, "--script", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    auto parsed = fc::parseArgs(args);
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // function that returns an Outcome.
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    // Declared before the runner, so it is destroyed after it and stays valid while the runner may
    // read from it.
    std::istringstream in(script);
    fc::ScriptRunner runner(parsed.options, bootstrapPersistentObjects);
    runner.setStandardInput(in);
    std::ostringstream out, err;
    Outcome o;
    o.code = runner.run(out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

bool has(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

TEST(ScriptRunner, AllChecksHoldingExitsZeroAndPrintsReadings) {
    // The checks that hold print nothing, so the output is just the five print lines. "(none)"
    // stands for a pref that is not stored, and the bare name score finds the same label as
    // hud/score.
    auto r = runScript(
        "expect scene script_basic\n"
        "expect label hud/score Score 120\n"
        "expect label panel/title Level 4   # inactive objects are found too\n"
        "expect active hud/hint false\n"
        "expect active hud/score true\n"
        "expect tag seat2 filled\n"
        "expect pref missing_key (none)\n"
        "frames 2\n"
        "print label score\n"
        "print tag seat1\n"
        "print active panel/title\n"
        "print pref missing_key\n"
        "print scene\n",
        "script_basic");
    EXPECT_EQ(r.code, fc::kExitOk) << r.out << r.err;
    EXPECT_EQ(r.out,
              "label score = Score 120\n"
              "tag seat1 = empty\n"
              "active panel/title = false\n"
              "pref missing_key = (none)\n"
              "scene = script_basic\n");
    EXPECT_EQ(r.err, "");
}

TEST(ScriptRunner, FailedChecksReportLineExpectedAndFoundAndTheRunGoesOn) {
    auto r = runScript(
        "expect label hud/score Score 99\n"
        "expect tag seat1 filled\n"
        "expect active hud/hint true\n"
        "expect scene home\n"
        "expect label nowhere 1\n"
        "expect label plain 1\n"
        "tap nowhere\n"
        "print label score\n",
        "script_basic");
    // A missing object or label counts as a failed check, not as a game failure, even for a tap.
    EXPECT_EQ(r.code, fc::kExitCheckFailed);
    EXPECT_TRUE(has(r.out, "line 1: expect label hud/score: expected \"Score 99\", found \"Score 120\"\n")) << r.out;
    EXPECT_TRUE(has(r.out, "line 2: expect tag seat1: expected \"filled\", found \"empty\"\n")) << r.out;
    EXPECT_TRUE(has(r.out, "line 3: expect active hud/hint: expected \"true\", found \"false\"\n")) << r.out;
    EXPECT_TRUE(has(r.out, "line 4: expect scene: expected \"home\", found \"script_basic\"\n")) << r.out;
    EXPECT_TRUE(has(r.out, "line 5: expect label nowhere: expected \"1\", found no object \"nowhere\"\n")) << r.out;
    EXPECT_TRUE(has(r.out, "line 6: expect label plain: expected \"1\", found no label on \"plain\"\n")) << r.out;
    EXPECT_TRUE(has(r.out, "line 7: tap nowhere: no object \"nowhere\"\n")) << r.out;
    EXPECT_TRUE(has(r.out, "label score = Score 120\n")) << r.out;
}

TEST(ScriptRunner, PrefsAndStaticsAreInPlaceWhenTheSceneIsCreated) {
    // The script has no frames or wait before its first check. The label must already show 12, 7
    // and Ann, which works only if the statics and prefs were applied before the scene was made.
    auto r = runScript(
        "expect label info level 12 pref 7 Ann hello\n"
        "expect pref probe_level 7\n"
        "expect pref probe_name \"Ann\"\n"
        "expect pref probe_level \"7\"\n"
        "expect pref probe_name Bob\n",
        "script_touch", {"--static", "TouchProbe.level=12", "--pref", "probe_level=7", "--pref", "probe_name=\"Ann\""});
    EXPECT_EQ(r.code, fc::kExitCheckFailed) << r.err;
    EXPECT_FALSE(has(r.out, "line 1:")) << r.out;
    EXPECT_FALSE(has(r.out, "line 2:")) << r.out;
    EXPECT_FALSE(has(r.out, "line 3:")) << r.out;
    // An int pref is not the string "7", and the shown values say which is which.
    EXPECT_TRUE(has(r.out, "line 4: expect pref probe_level: expected \"7\", found 7\n")) << r.out;
    EXPECT_TRUE(has(r.out, "line 5: expect pref probe_name: expected Bob, found \"Ann\"\n")) << r.out;
}

TEST(ScriptRunner, TapsPressesAndDragsReachTheObjectThroughThePointer) {
    // Two taps make two presses and the press command a third; dragging to the plate changes the
    // tag but not the count.
    auto r = runScript(
        "tap counter\n"
        "tap counter\n"
        "expect label counter down 2\n"
        "press counter\n"
        "drag tray/plate\n"
        "expect tag counter touching plate\n"
        "release\n"
        "expect tag counter up\n"
        "expect label counter down 3\n",
        "script_touch");
    EXPECT_EQ(r.code, fc::kExitOk) << r.out << r.err;
}

TEST(ScriptRunner, TraceLinesGoToTheOutputWhenAsked) {
    auto traced = runScript("frames 1\n", "script_touch", {"--trace"});
    EXPECT_EQ(traced.code, fc::kExitOk) << traced.err;
    EXPECT_TRUE(has(traced.out, "scene loaded script_touch\n")) << traced.out;
    EXPECT_TRUE(has(traced.out, "probe started counter\n")) << traced.out;

    // The same script without --trace must print nothing at all, so trace lines cannot mix with
    // readings unless asked for.
    auto quiet = runScript("frames 1\n", "script_touch");
    EXPECT_EQ(quiet.out, "");
}

struct Failure {
    const char* scene;
    const char* script;
    const char* message;
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.scene << ": " << testing::PrintToString(f.script); }

class GameFailure : public testing::TestWithParam<Failure> {};

TEST_P(GameFailure, ExitsThreeSayingWhy) {
    auto r = runScript(GetParam().script, GetParam().scene);
    // These runs end with the game-failure code, and the reason is in the error text, not in the
    // output.
    EXPECT_EQ(r.code, fc::kExitGameFailed) << r.out << r.err;
    EXPECT_TRUE(has(r.err, GetParam().message)) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Table, GameFailure,
                         testing::Values(Failure{"no_such_scene", "frames 1\n", "no_such_scene"},
                                         Failure{"script_broken", "frames 1\n", "script_broken"},
                                         Failure{"script_touch", "frames 1\ntap bomb\nprint scene\n",
                                                 "line 2: game failure: probe blew up"}));

TEST(ScriptRunner, AStepThatThrowsStopsTheScript) {
    auto r = runScript("tap bomb\nprint scene\n", "script_touch");
    EXPECT_EQ(r.code, fc::kExitGameFailed);
    EXPECT_FALSE(has(r.out, "scene =")) << r.out;
}

TEST(ScriptRunner, ABadScriptExitsTwoBeforeTheGameStarts) {
    auto r = runScript("frames 1\nwait\nexpect active counter yes\n", "script_touch", {"--trace"});
    EXPECT_EQ(r.code, fc::kExitBadUsage);
    EXPECT_EQ(r.err,
              "line 2: wait needs SECONDS\n"
              "line 3: expect active needs PATH true|false\n");
    EXPECT_EQ(r.out, "");  // no scene was loaded
}

TEST(ScriptRunner, UntilQuitRunsPastTheScriptUntilTheGameQuits) {
    auto r =
        runScript("frames 2\n", "script_touch", {"--until-quit", "--trace", "--static", "TouchProbe.quitAfter=30"});
    EXPECT_EQ(r.code, fc::kExitOk) << r.err;
    EXPECT_TRUE(has(r.out, "probe quits at frame 30\n")) << r.out;
}

TEST(ScriptRunner, WhenTheGameQuitsTheRestOfTheScriptIsSkipped) {
    auto r = runScript("key escape\nframes 1\nprint scene\n", "script_touch");
    EXPECT_EQ(r.code, fc::kExitOk) << r.err;
    EXPECT_EQ(r.out, "line 2: the game has quit; the rest of the script did not run\n");
}

}  // namespace
