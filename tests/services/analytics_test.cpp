#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AdFixture.h"
#include "platform/headless/TempDir.h"
#include "services/Usage_Analytics.h"

namespace {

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
    h.load("mode1_new");
    h.step(30);
    EXPECT_TRUE(sentEvents("Scene Change").empty());  // its own scene's load came before it started
    EXPECT_EQ(sentEvents("game_start").size(), 1u);

    h.load("mode1_new");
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
        std::ofstream earlier(path);
        earlier << "{\"event\":\"earlier run\"}\n";
    }
    fc::Analytics::reset();
    fc::Analytics::useFile(path);
    fc::Analytics::customEvent("Level Win", {{"level", 3}, {"coin", 120}, {"time_elapsed", 1.5f}});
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

}  // namespace
