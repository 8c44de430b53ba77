/*
 * Checks usage events at three depths: direct calls to fc::Analytics, a GameHarness that loads
 * scenes, and whole game runs through runGame. Events are read back as parsed JSON, from the
 * in-memory list or line by line from analytics.jsonl. Analytics and preferences are process-wide
 * state, so the in-process tests reset the analytics before sending. The integer 1 under
 * "privacypolicy" lets events through, so it is stored before any event a test expects to find.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AdFixture.h"
#include "platform/headless/TempDir.h"
#include "services/Usage_Analytics.h"
#include "support/GameProcess.h"

namespace {

// Keeps the sending order and any duplicates. A sent line that isn't valid JSON makes parse throw,
// which fails the calling test; an event object without an "event" key reads as "" and doesn't
// match a real name.
std::vector<nlohmann::json> sentEvents(const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& line : fc::Analytics::sent()) {
        auto j = nlohmann::json::parse(line);
        if (j.value("event", "") == name) out.push_back(j);
    }
    return out;
}

TEST(UsageAnalytics, SceneLoadsAfterItsOwnStartAreSentWithTheTimeSinceTheLoad) {
    fc::Analytics::reset();
    GameHarness h(HarnessOptions{.bootstrap = true});
    // Stored before the load, because an event sent without it is dropped rather than kept for
    // later.
    fc::Prefs::setInt("privacypolicy", 1);
    h.load("mode1_new");
    h.step(30);
    EXPECT_TRUE(sentEvents("Scene Change").empty());  // its own scene's load came before it started
    EXPECT_EQ(sentEvents("game_start").size(), 1u);

    h.load("mode1_new");
    // Read with no step after the second load, so no game time has passed and time_elapsed is 0.
    auto changes = sentEvents("Scene Change");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]["params"]["Scene Name"], "mode1_new");
    EXPECT_FLOAT_EQ(changes[0]["params"]["time_elapsed"].get<float>(), 0.0f);
    auto keys = changes[0]["params"].items().begin();
    EXPECT_EQ(keys.key(), "Scene Name");  // the keys go out in their order
}

TEST(UsageAnalytics, EventsAreAppendedToTheFileOneJsonLineEach) {
    fc::TempDir dir;
    const std::string path = dir.path() + "/analytics.jsonl";
    {
        // Seeds the file as a previous run would have left it; if useFile emptied the file, two
        // lines would be found below instead of three. The inner scope closes the stream, so the
        // line is on disk before the analytics open the same path.
        std::ofstream earlier(path);
        earlier << "{\"event\":\"earlier run\"}\n";
    }
    fc::Analytics::reset();
    fc::Prefs::use(std::make_shared<fc::MemoryPrefStore>());
    fc::Prefs::setInt("privacypolicy", 1);
    fc::Analytics::useFile(path);
    fc::Analytics::customEvent("Level Win", {{"level", 3}, {"coin", 120}, {"time_elapsed", 1.5f}});
    // The quotes and the newline must go out escaped. A raw newline would split this event over
    // two lines, and parsing the first half would throw.
    fc::Analytics::customEvent("Net3 Ads Callback", {{"AdUnitID_ANDROID", "Rewarded_Android \"quoted\"\n"}});
    fc::Analytics::useFile("");

    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "earlier run");
    EXPECT_EQ(lines[1]["params"]["level"], 3);
    EXPECT_EQ(lines[1]["params"]["coin"], 120);
    EXPECT_EQ(lines[2]["params"]["AdUnitID_ANDROID"], "Rewarded_Android \"quoted\"\n");
}

// Every way of sending, before the terms are accepted: nothing reaches memory or the file, and nothing sent then
// turns up once they are.
TEST(UsageAnalytics, NothingIsRecordedBeforeThePrivacyTermsAreAccepted) {
    // A plain function pointer is enough for set, since the lambdas below capture nothing.
    struct Case {
        const char* name;
        void (*set)();
    };
    // Only the integer 1 counts as acceptance: a missing key, other integers and even the text "1"
    // must all keep the events back.
    const Case cases[] = {
        {"absent", [] {}},
        {"0", [] { fc::Prefs::setInt("privacypolicy", 0); }},
        {"2", [] { fc::Prefs::setInt("privacypolicy", 2); }},
        {"the text 1", [] { fc::Prefs::setString("privacypolicy", "1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fc::TempDir dir;
        const std::string path = dir.path() + "/analytics.jsonl";
        fc::Analytics::reset();
        // A new store for each case, so the 1 written at the end of the previous case doesn't
        // carry over and "absent" really has no key.
        fc::Prefs::use(std::make_shared<fc::MemoryPrefStore>());
        c.set();
        fc::Analytics::useFile(path);
        fc::Analytics::gameStart();
        fc::Analytics::customEvent("Scene Change", {{"Scene Name", "engine"}, {"time_elapsed", 0.0f}});
        EXPECT_TRUE(fc::Analytics::sent().empty());
        // A stream on a missing file isn't good, so this also rules out an empty file created by
        // useFile.
        EXPECT_FALSE(std::ifstream(path).good());

        // Takes away the case's own value first, which in the last case is a text, before the
        // integer is stored.
        fc::Prefs::deleteKey("privacypolicy");
        fc::Prefs::setInt("privacypolicy", 1);
        fc::Analytics::customEvent("Level Win", {{"level", 1}, {"coin", 5}, {"time_elapsed", 1.0f}});
        fc::Analytics::useFile("");
        // Had the two earlier events been queued rather than dropped, there would be three here.
        ASSERT_EQ(fc::Analytics::sent().size(), 1u);
        EXPECT_EQ(nlohmann::json::parse(fc::Analytics::sent()[0])["event"], "Level Win");
        std::ifstream in(path);
        std::string line, more;
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(nlohmann::json::parse(line)["event"], "Level Win");
        // The second read has to fail: the file holds the one event and no late copies of the
        // earlier ones.
        EXPECT_FALSE(std::getline(in, more));
    }
}

// Gives the event names in file order. A missing file yields an empty list, since the first
// getline fails.
std::vector<std::string> eventsInFile(const std::string& path) {
    std::vector<std::string> names;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line).value("event", ""));
    return names;
}

// A first launch through the real start-up scene: left on the privacy prompt it writes no analytics at all; the
// accept's move to the chooser is the first event, and the next launch starts with the game-start event.
TEST(UsageAnalytics, AFirstLaunchRecordsNothingUntilThePrivacyTermsAreAccepted) {
    // All the runs below share this folder, so the preferences and the event file carry over from
    // one launch to the next.
    fc::TempDir data;
    const std::string file = data.path() + "/analytics.jsonl";
    auto waiting = runGame({"--headless", "--data-dir", data.path(), "--script", "-"},
                           "frames 2\nexpect scene engine\nwait 3\nexpect active privacy_prompt true\n");
    ASSERT_EQ(waiting.exitCode, 0) << waiting.out << waiting.err;
    EXPECT_FALSE(std::ifstream(file).good());

    auto accepting = runGame({"--headless", "--data-dir", data.path(), "--script", "-"},
                             "frames 2\nexpect scene engine\ntap privacy_prompt/PPAccept\nframes 2\n"
                             "expect scene main_home\n");
    ASSERT_EQ(accepting.exitCode, 0) << accepting.out << accepting.err;
    // No game_start here, although the terms were accepted during this run: that event belongs to
    // launch, when they weren't yet.
    EXPECT_EQ(eventsInFile(file), (std::vector<std::string>{"Scene Change"}));

    auto next =
        runGame({"--headless", "--data-dir", data.path(), "--script", "-"}, "frames 2\nexpect scene main_home\n");
    ASSERT_EQ(next.exitCode, 0) << next.out << next.err;
    // The file accumulates: the first entry is left from the accepting run, and the other two come
    // from this launch.
    EXPECT_EQ(eventsInFile(file), (std::vector<std::string>{"Scene Change", "game_start", "Scene Change"}));
}

}  // namespace
