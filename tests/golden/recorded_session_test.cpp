// Recorded sessions: a fixed seed, a level and a player who acts on what the screen shows must reproduce the
// committed trace line for line: every engine trace line and every player action, each with the frame it
// happened on, and the progress keys as they stand once the result prompt is settled.
//
// A change that alters play on purpose (prices, patience, spawn timing, the test player's habits) changes
// these files. Regenerate them deliberately and review the diff before committing:
//     FC_UPDATE_GOLDEN=1 ctest -R RecordedSession      (or FC_UPDATE_GOLDEN=1 ./fc_tests --gtest_filter=...)
// With the variable set the tests write tests/golden/*.trace instead of comparing with them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/headless/Session.h"
#include "support/GameHarness.h"
#include "support/GameProcess.h"
#include "support/TestPlayer.h"

namespace {

namespace fs = std::filesystem;

fs::path goldenDir() { return fs::path(FC_TEST_ASSETS_DIR).parent_path() / "golden"; }

bool updatingGoldens() {
    const char* v = std::getenv("FC_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

std::vector<std::string> readLines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

void writeLines(const fs::path& p, const std::vector<std::string>& lines) {
    std::ofstream out(p, std::ios::trunc);
    for (auto& l : lines) out << l << '\n';
}

// Empty when equal; otherwise the first differing line with a little of what led up to it.
std::string firstDifference(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    const size_t n = std::min(want.size(), got.size());
    size_t i = 0;
    while (i < n && want[i] == got[i]) ++i;
    if (i == n && want.size() == got.size()) return {};
    std::ostringstream s;
    s << "first difference at line " << i + 1 << " (golden has " << want.size() << " lines, this run " << got.size()
      << ")\n";
    for (size_t k = i >= 3 ? i - 3 : 0; k < i; ++k) s << "    " << want[k] << '\n';
    s << "  golden: " << (i < want.size() ? want[i] : "(end of file)") << '\n';
    s << "  run:    " << (i < got.size() ? got[i] : "(end of run)") << '\n';
    return s.str();
}

// Progress the level writes, read the way the runner's "print pref" shows it.
const char* const kProgressKeys[] = {
    "Total_Cash",
    "HighScore",
    "leaderBoardScore",
    "totalEarnings",
    "level_star_array",
    "level_no_array",
    "customer_serveCount",
    "customer_leftCount",
    "loss_customerCount",
    "dustbin_charges",
    "burnDishesCount",
    "levelsWithOutBurningADish",
    "level_witoutLosingACustomer",
    "toastServe_customerCount",
};

std::string prefLine(const std::string& key) {
    auto v = fc::Session::pref(key);
    if (!v) return "pref " + key + " = (none)";
    return "pref " + key + " = " + (fc::Session::prefIsString(key) ? "\"" + *v + "\"" : *v);
}

struct Recorded {
    int level;
    int upgrades;  // as the layouts test buys them: later targets need upgraded prices
    const char* golden;
};
void PrintTo(const Recorded& r, std::ostream* os) { *os << "level" << r.level; }

struct Played {
    std::vector<std::string> lines;
    TestPlayer::Result result = TestPlayer::Result::Running;
};

// Game time allowed for a level; both recorded levels end well before it.
constexpr double kLevelSeconds = 400;
// Long enough after the prompt shows for the stars to be counted and kept, and for the advert that follows.
constexpr double kPromptSettleSeconds = 3;

Played play(const Recorded& r) {
    HarnessOptions o;
    o.bootstrap = true;
    o.seed = 1;
    GameHarness game(o);
    Played p;
    auto frame = [] { return "frame " + std::to_string(fc::Time::frameCount()) + ": "; };
    for (auto& l : game.traces()) p.lines.push_back(frame() + l);  // from the bootstrap, before the first step
    game.engine().setTraceSink([&](const std::string& l) { p.lines.push_back(frame() + l); });

    buyEverythingInBreakfastBar(r.upgrades);
    game.setStatic("level.selected_level", std::to_string(r.level));
    game.load("mode1_new");

    // playLevel's loop, with each action written down on the frame it was taken.
    TestPlayer player(game);
    const int64_t until = game.engine().stepCount() + fc::Time::kStepsPerSecond * int64_t(kLevelSeconds);
    size_t seen = 0;
    while (player.result() == TestPlayer::Result::Running && int64_t(game.engine().stepCount()) < until) {
        // An action spans frames (a drag takes several); it goes before what it caused.
        const std::string at = frame();
        const size_t before = p.lines.size();
        if (!player.act()) game.step(player.pace);
        std::vector<std::string> acted;
        for (; seen < player.actions().size(); ++seen) acted.push_back(at + "player " + player.actions()[seen]);
        p.lines.insert(p.lines.begin() + std::ptrdiff_t(before), acted.begin(), acted.end());
    }
    p.result = player.result();
    p.lines.push_back(frame() + (p.result == TestPlayer::Result::Won      ? "result prompt: won"
                                 : p.result == TestPlayer::Result::Failed ? "result prompt: failed"
                                                                          : "no result prompt"));
    game.advance(kPromptSettleSeconds);
    for (const char* key : kProgressKeys) p.lines.push_back(prefLine(key));
    return p;
}

class RecordedSession : public ::testing::TestWithParam<Recorded> {};

TEST_P(RecordedSession, ReproducesItsGoldenTrace) {
    const Recorded& r = GetParam();
    Played p = play(r);
    // A golden is only worth keeping for a session that plays the level through to its win.
    ASSERT_EQ(p.result, TestPlayer::Result::Won) << "level " << r.level << " was not won";

    const fs::path golden = goldenDir() / r.golden;
    if (updatingGoldens()) {
        writeLines(golden, p.lines);
        GTEST_SKIP() << "wrote " << golden << " (" << p.lines.size() << " lines)";
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; run with FC_UPDATE_GOLDEN=1 to write it";
    const std::string diff = firstDifference(readLines(golden), p.lines);
    EXPECT_TRUE(diff.empty()) << golden << ": " << diff;
}

INSTANTIATE_TEST_SUITE_P(BreakfastBar, RecordedSession,
                         ::testing::Values(Recorded{5, 0, "level5.trace"}, Recorded{20, 1, "level20.trace"}));

// The real executable, run twice with the same seed and script, prints the same trace; a different seed
// plays a different session, so the equality is not that of two empty or seed-blind runs.
std::vector<std::string> headlessLevel(int seed) {
    std::vector<std::string> args{"--headless",         "--scene", "mode1_new", "--seed",
                                  std::to_string(seed), "--trace", "--static",  "level.selected_level=5",
                                  "--script",           "-"};
    for (const char* key : {"isTutorial", "isCoffeeTutorial", "isBurnTutorial", "isbreadBurnTutorial"}) {
        args.push_back("--pref");
        args.push_back(std::string(key) + "=0");
    }
    return args;
}

// Nobody serves: customers come, wait out their patience and leave, and the level is decided on time.
constexpr const char* kIdleScript =
    "wait 90\n"
    "print pref Total_Cash\n"
    "print pref HighScore\n"
    "print pref customer_leftCount\n";

TEST(RecordedSessionBinary, SameSeedAndScriptPrintTheSameTraceTwice) {
    auto first = runGame(headlessLevel(7), kIdleScript);
    auto second = runGame(headlessLevel(7), kIdleScript);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_NE(first.out.find("customer spawned"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("customer left"), std::string::npos) << first.out;

    auto lines = [](const std::string& text) {
        std::vector<std::string> v;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    };
    const std::string diff = firstDifference(lines(first.out), lines(second.out));
    EXPECT_TRUE(diff.empty()) << diff;

    auto other = runGame(headlessLevel(8), kIdleScript);
    ASSERT_EQ(other.exitCode, 0) << other.out << other.err;
    EXPECT_NE(other.out, first.out) << "seed 8 played exactly as seed 7:\n" << first.out;
}

}  // namespace
