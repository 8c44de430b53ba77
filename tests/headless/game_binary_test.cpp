/*
 * Runs the game with a command line, and in many cases a script on standard input, then checks the
 * exit code and what came out on the two output streams. The exit code carries the verdict: 0 when
 * the checks hold, 1 for a failed check, 2 for bad arguments or a bad script, 3 when a scene
 * cannot be loaded. headless() supplies the arguments for the test assets, and cases that do
 * without it use the default assets or name a folder of their own. State passes between runs only
 * through a data folder named on the command line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/TempDir.h"
#include "support/GameProcess.h"

namespace {

bool has(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

// The extra options go after the fixed ones, so a case adds only what it is about. Without a
// --script among them no script is given.
std::vector<std::string> headless(const std::string& scene, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--headless", "--assets", FC_TEST_ASSETS_DIR, "--scene", scene};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

TEST(GameBinary, RunsAScriptFileAndExitsZeroWhenEveryCheckHolds) {
    fc::TempDir dir;
    const std::string script = dir.path() + "/session.txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the game opens the file.
    std::ofstream(script) << "# the start screen\n"
                             "expect scene script_basic\n"
                             "wait 0.5\n"
                             "expect label hud/score Score 120\n"
                             "print tag seat2\n";
    auto r = runGame(headless("script_basic", {"--script", script, "--trace"}));
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    // An exact match, because the two expect lines and the wait must print nothing when they
    // succeed. The first line comes from --trace, the second from the print command.
    EXPECT_EQ(r.out, "scene loaded script_basic\ntag seat2 = filled\n");
}

TEST(GameBinary, AFailedCheckFromStandardInputExitsOneWithTheLine) {
    auto r = runGame(headless("script_basic", {"--script", "-"}),
                     "frames 1\nexpect label hud/score Score 99\nexpect tag seat1 empty\n");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    // Only the failing check is reported. The check on seat1 after it holds and so adds no line.
    EXPECT_EQ(r.out, "line 2: expect label hud/score: expected \"Score 99\", found \"Score 120\"\n");
}

struct Usage {
    std::vector<std::string> args;
    std::string script;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and shows the arguments when a row fails, so
// it must stay in the namespace of Usage.
void PrintTo(const Usage& u, std::ostream* os) { *os << testing::PrintToString(u.args); }

class BadUsage : public testing::TestWithParam<Usage> {};

TEST_P(BadUsage, ExitsTwoSayingWhatIsWrong) {
    auto r = runGame(GetParam().args, GetParam().script);
    EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
    EXPECT_TRUE(has(r.err, GetParam().message)) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadUsage,
    testing::Values(
        Usage{headless("script_basic", {"--frobnicate"}), "", "unknown option --frobnicate"},
        Usage{headless("script_basic", {"--static", "nosuch.thing=1"}), "", "unknown static nosuch.thing"},
        Usage{headless("script_basic", {"--pref", "name=Ann"}), "", "double quotes"},
        Usage{headless("script_basic", {"--script", "/nonexistent/session.txt"}), "", "cannot read script"},
        Usage{headless("script_basic", {"--script", "-"}), "frames 1\n\ntap\n", "line 3: tap needs an object PATH"},
        Usage{headless("script_basic", {"--script", "-"}), "frames 1\nwait 35791395\n", "line 2: wait of"}));

TEST(GameBinary, ASceneThatDoesNotLoadExitsThree) {
    for (const char* scene : {"no_such_scene", "script_broken"}) {
        auto r = runGame(headless(scene, {"--script", "-"}), "frames 1\n");
        EXPECT_EQ(r.exitCode, 3) << scene << r.err;
        // The message has to name the scene, not just say that loading failed.
        EXPECT_TRUE(has(r.err, scene)) << r.err;
    }
}

TEST(GameBinary, ProgressStaysInTheDataFolderAndAFreshFolderIsTheDefault) {
    fc::TempDir data;
    auto first = runGame(headless("script_basic", {"--data-dir", data.path(), "--pref", "Total_Cash=999", "--pref",
                                                   "player=\"Ann\"", "--script", "-"}),
                         "expect pref Total_Cash 999\n");
    // The next run reads what this one stored, so going on after a failure here would only give
    // misleading errors.
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;

    // No --pref this time: both values can only come from the data folder. The quotes around Ann
    // are part of the check, since they mark a string pref.
    auto again = runGame(headless("script_basic", {"--data-dir", data.path(), "--script", "-"}),
                         "expect pref Total_Cash 999\nexpect pref player \"Ann\"\n");
    EXPECT_EQ(again.exitCode, 0) << again.out << again.err;

    // Without --data-dir a headless run starts from nothing and leaves the folder above alone.
    auto fresh = runGame(headless("script_basic", {"--script", "-"}), "expect pref Total_Cash (none)\n");
    EXPECT_EQ(fresh.exitCode, 0) << fresh.out << fresh.err;
}

TEST(GameBinary, WithoutASceneItStartsOnTheStartUpScene) {
    // There is no --assets here, so this run uses the default assets folder.
    auto r = runGame({"--headless", "--script", "-"}, "expect scene engine\nexpect active privacy_prompt true\n");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST(GameBinary, WithoutTheStartUpSceneTheRunFailsSayingSo) {
    namespace fs = std::filesystem;
    fc::TempDir assets;
    fs::create_directories(fs::path(assets.path()) / "scenes");
    fs::create_directories(fs::path(assets.path()) / "templates");
    // The Engine template is supplied so that the start-up scene is what is missing. The search
    // below is case-sensitive, so a message naming only Engine would not match.
    std::ofstream(fs::path(assets.path()) / "templates" / "Engine.json") << R"({"name": "Engine"})";
    auto r = runGame({"--headless", "--assets", assets.path(), "--script", "-"}, "frames 1\n");
    EXPECT_EQ(r.exitCode, 3) << r.out << r.err;
    EXPECT_TRUE(has(r.err, "engine")) << r.err;
}

TEST(GameBinary, HelpPrintsTheOptions) {
    auto r = runGame({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(has(r.out, "--headless")) << r.out;
    EXPECT_TRUE(has(r.out, "--until-quit")) << r.out;
}

TEST(GameBinary, OpensTheSaladBarAtALevelGivenOnTheCommandLine) {
    auto r = runGame(
        {"--headless", "--scene", "saladBar_gameplay", "--static", "level_saladBar.selected_level=31", "--script", "-"},
        "frames 1\nexpect label mint 04\nexpect label sec 23\nexpect label remaingCustomer 23\n");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

}  // namespace
