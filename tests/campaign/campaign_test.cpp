/*
 * Tests the campaign player in two ways: as a separate program, judged by its exit code, output
 * and the files it leaves, and through direct calls to priceIn and campaignChart with hand-made
 * input. The program tests start it through runCampaign and keep saves and charts in temporary
 * folders. Charts are checked by searching the SVG text for attributes, with count turning regex
 * matches into a number, so the tests depend on the class and data- names the chart writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/Campaign.h"
#include "campaign/CampaignChart.h"
#include "platform/headless/TempDir.h"
#include "support/GameProcess.h"

namespace {

using CampaignRun = GameRun;

CampaignRun runCampaign(const std::vector<std::string>& args) { return runProgram(FC_CAMPAIGN_BINARY, args); }

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Walks the matches from the first to the end iterator, so overlapping matches count once and text
// without a match gives 0.
int count(const std::string& text, const std::regex& re) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

// The first levels of the breakfast bar from a fresh install, through the real menus.
TEST(Campaign, PlaysTheFirstLevelsFromAFreshInstallTheSameWayForOneSeed) {
    // The second run needs a folder of its own: a folder that already holds a save is refused, and
    // the run would not be a fresh install.
    fc::TempDir a, b;
    const std::vector<std::string> common{"--restaurant", "breakfast", "--levels", "4", "--seed", "7"};
    auto args = [&](const fc::TempDir& d) {
        std::vector<std::string> v = common;
        for (const std::string& s : {std::string("--data-dir"), d.path() + "/data", std::string("--chart"),
                                     d.path() + "/chart.svg"})
            v.push_back(s);
        return v;
    };
    const CampaignRun first = runCampaign(args(a));
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    // A level passes only if its line says won with 1 to 3 stars and coins earned above zero;
    // coins after purchases may be 0, since buying can use them up.
    for (int level = 1; level <= 4; ++level) {
        const std::regex line("breakfast bar +level +" + std::to_string(level) +
                              " +won +stars [1-3] +coins earned +[1-9][0-9]* +coins after purchases +[0-9]+\n");
        EXPECT_TRUE(std::regex_search(first.out, line)) << "level " << level << "\n" << first.out;
    }
    EXPECT_NE(first.out.find("finished: reached breakfast bar level 4"), std::string::npos) << first.out;
    // Four levels won with 1 to 3 stars each give a total between 4 and 12, which is the range the
    // stars pattern accepts.
    EXPECT_TRUE(std::regex_search(first.out, std::regex("plays [4-9][0-9]*, replays [0-9]+, stars ([4-9]|1[0-2]),")))
        << first.out;
    // The progress bar is for terminals only.
    EXPECT_EQ(first.err.find('\r'), std::string::npos);
    // Progress was saved in the folder given, as the game saves it.
    EXPECT_TRUE(std::filesystem::exists(a.path() + "/data/prefs.db"));

    const std::string chart = slurp(a.path() + "/chart.svg");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the file begins with the svg tag.
    EXPECT_EQ(chart.rfind("<svg", 0), 0u);
    EXPECT_EQ(count(chart, std::regex("class=\"stars\" data-level=\"[1-4]\"")), 4) << chart;
    EXPECT_EQ(count(chart, std::regex("class=\"coins\"")), 1);

    const CampaignRun second = runCampaign(args(b));
    EXPECT_EQ(second.exitCode, 0);
    // The text from "chart:" on is cut off because it depends on the temporary folder, which
    // differs between the two runs. What comes before must be identical for the same seed.
    auto withoutPaths = [](std::string s) { return s.substr(0, s.find("chart:")); };
    EXPECT_EQ(withoutPaths(second.out), withoutPaths(first.out));
}

TEST(Campaign, RefusesBadOptionsAndAFolderThatHoldsASave) {
    fc::TempDir d;
    // The stream is a temporary that closes at the end of this statement, so the file is on disk
    // before the program starts. Its one byte is no real database; its presence is enough for the
    // refusal.
    std::ofstream(d.path() + "/prefs.db") << "x";
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--data-dir", d.path()}, "already holds a save"},
        {{"--restaurant", "pizzeria"}, "unknown restaurant"},
        {{"--seed", "-3"}, "--seed takes a whole number"},
        {{"--levels", "0"}, "--levels takes a number"},
        {{"--levels"}, "needs a value"},
        {{"--fast", "1"}, "unknown option"},
    };
    // Each refusal must end with exit code 2 and name its reason on the error stream, so a run
    // that fails for another reason does not pass.
    for (const Case& c : cases) {
        const CampaignRun r = runCampaign(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(Campaign, ReadsThePriceAPromptShows) {
    // The price is the number found in the text, with or without words around it. -1 stands for no
    // price, and also for digits that do not fit: 99999999999 is above the largest 32-bit int,
    // 2147483647.
    const std::pair<const char*, int> cases[] = {
        {"Buy it now for 1500 coins, or visit the shop.", 1500},
        {"Buy it now for 100 coins, or visit the shop.", 100},
        {"1200", 1200},
        {"Not enough coins!", -1},
        {"", -1},
        {"for 99999999999 coins", -1},
    };
    for (const auto& [text, price] : cases) EXPECT_EQ(priceIn(text), price) << text;
}

TEST(CampaignChart, DrawsTheBestStarsOfEachLevelAndTheCoinsAfterEveryPlay) {
    CampaignSummary s;
    // Level 2 is lost, then won with 2 stars, then replayed for 1. Its best is 2, which with the 3
    // of level 1 makes the total of 5 set below.
    s.plays = {{.restaurant = "breakfast bar", .level = 1, .won = true, .stars = 3, .coinsAfter = 1000},
               {.restaurant = "breakfast bar", .level = 2, .won = false, .stars = 0, .coinsAfter = 400},
               {.restaurant = "breakfast bar", .level = 2, .won = true, .replay = true, .stars = 2, .coinsAfter = 900},
               {.restaurant = "breakfast bar", .level = 2, .won = true, .replay = true, .stars = 1, .coinsAfter = 1500}};
    s.totalStars = 5;
    // The first restaurant has no plays and a name with markup characters, so its name must reach
    // the SVG even though no star mark belongs to it.
    const std::vector<RestaurantRoute> routes{{.name = "Bob's <diner> & co", .levels = 50},
                                              {.name = "breakfast bar", .levels = 50}};
    const std::string svg = campaignChart(s, routes);
    EXPECT_NE(svg.find("data-level=\"1\" data-stars=\"3\""), std::string::npos);
    // A replay with fewer stars keeps the level's best.
    EXPECT_NE(svg.find("data-level=\"2\" data-stars=\"2\""), std::string::npos);
    // Four plays over two levels give two marks: replays share the mark of their level.
    EXPECT_EQ(count(svg, std::regex("class=\"stars\"")), 2);
    // One point per play; the most coins at the top of the plot, none at its foot.
    std::smatch points;
    // The match must succeed before points[1] is read. It refers into svg, which therefore has to
    // stay alive and unchanged until the points are counted.
    ASSERT_TRUE(std::regex_search(svg, points, std::regex("class=\"coins\"[^>]*points=\"([^\"]*)\"")));
    EXPECT_EQ(count(points[1].str(), std::regex("[0-9.]+,[0-9.]+")), 4);
    EXPECT_EQ(svg.find("<diner>"), std::string::npos);
    EXPECT_NE(svg.find("Bob's &lt;diner&gt; &amp; co"), std::string::npos);
}

}  // namespace
