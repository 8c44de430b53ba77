// fc-campaign: plays Four Counters from a fresh install through its real menus, headless, and reports each
// level played, a summary and a chart.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "Campaign.h"
#include "CampaignChart.h"
#include "platform/engine/Log.h"
#include "platform/headless/TempDir.h"
#include "support/GameHarness.h"

namespace {

// Scripts can tell a campaign that gave up (1) from one that broke (3). Code 2 also covers a data
// folder that already holds a save, and asking for help counts as 0.
constexpr int kExitFinished = 0, kExitStopped = 1, kExitBadUsage = 2, kExitFailed = 3;

struct Options {
    CampaignOptions campaign;
    // Empty means no folder was asked for; main then fills in the path of a temporary one.
    std::string dataDir;
    std::string chart = "campaign.svg";
    uint64_t seed = 1;
};

void usage(std::ostream& out) {
    out << "usage: fc-campaign [--restaurant breakfast|cupcake|salad|seafood] [--data-dir DIR] [--seed N]\n"
           "                   [--levels N] [--chart FILE]\n"
           "  --restaurant NAME  play that restaurant through (and the ones before it until it opens)\n"
           "  --data-dir DIR     the fresh install's data folder (default: a temporary one); must hold no save\n"
           "  --seed N           the game's random seed (default 1); the same seed plays the same campaign\n"
           "  --levels N         stop each restaurant after its level N\n"
           "  --chart FILE       where the SVG chart goes (default campaign.svg)\n";
}

std::optional<uint64_t> number(const std::string& s) {
    // Digits only, because stoull would accept "-1" and wrap it to a huge number. Eighteen digits
    // always fit in 64 bits, so stoull can't throw for being out of range.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 18) return std::nullopt;
    return std::stoull(s);
}

// Returns an error message, or empty when the options are good.
std::string parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help is the one option without a value, so it is tested before the check for one. The
        // word "help" comes back in place of an error, and main tells it apart by comparing the
        // text.
        if (arg == "--help" || arg == "-h") return "help";
        if (i + 1 >= argc) return arg + " needs a value";
        // The next argument is taken as it is, even if it starts with dashes. When an option is
        // repeated, the last value wins.
        const std::string value = argv[++i];
        if (arg == "--restaurant") {
            if (!findRestaurant(value)) return "unknown restaurant \"" + value + "\"";
            o.campaign.restaurant = value;
        } else if (arg == "--data-dir") {
            o.dataDir = value;
        } else if (arg == "--seed") {
            auto n = number(value);
            if (!n) return "--seed takes a whole number";
            o.seed = *n;
        } else if (arg == "--levels") {
            auto n = number(value);
            // Zero is refused because a lastLevel of 0 means no limit. The upper bound also keeps
            // the cast to int from losing anything.
            if (!n || *n == 0 || *n > 60) return "--levels takes a number from 1 to 60";
            o.campaign.lastLevel = static_cast<int>(*n);
        } else if (arg == "--chart") {
            o.chart = value;
        } else {
            return "unknown option " + arg;
        }
    }
    return {};
}

// A bar that overwrites itself when standard error is a terminal; nothing otherwise, where the per-level
// lines on standard output are the progress.
class ProgressBar {
public:
    explicit ProgressBar(int total) : total_(total), tty_(isatty(STDERR_FILENO) == 1) {}
    void show(const RestaurantRoute& r, int level, int plays) {
        if (!tty_) return;
        constexpr int kWidth = 30;
        // Integer division rounds down: 50 wins out of 200 fill 30 * 50 / 200 = 7 cells. The bar
        // stays at full width if wins ever pass the total, and a total of 0 draws it empty.
        const int done = total_ > 0 ? std::min(kWidth, kWidth * won_ / total_) : 0;
        // Goes back to the start of the line and erases it, so a shorter text leaves no remains of
        // a longer one. No newline follows, which lets the next call or clear() wipe it.
        std::fprintf(stderr, "\r\033[K[%s%s] %s level %d, %d plays", std::string(done, '#').c_str(),
                     std::string(kWidth - done, '.').c_str(), r.name, level, plays);
        std::fflush(stderr);
    }
    // Counts even when nothing is drawn. The caller passes on first wins only, since the total
    // counts each level once.
    void won() { ++won_; }
    void clear() {
        if (tty_) std::fprintf(stderr, "\r\033[K");
    }

private:
    int total_, won_ = 0;
    bool tty_;
};

// Adds up the routes in table order, up to and including the chosen restaurant, because the ones
// before it are played to open it. With --levels 10 and the third route chosen, that is 30 if each
// has at least 10 levels. Earlier restaurants may stop sooner, so the bar need not fill up.
int levelsToWin(const Options& o) {
    int total = 0;
    for (const RestaurantRoute& r : restaurantRoutes()) {
        total += o.campaign.lastLevel > 0 ? std::min(o.campaign.lastLevel, r.levels) : r.levels;
        if (!o.campaign.restaurant.empty() && o.campaign.restaurant == r.id) break;
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    // Help that was asked for goes to standard output and succeeds; after a mistake the same text
    // follows the message on standard error.
    if (std::string error = parse(argc, argv, o); !error.empty()) {
        if (error == "help") {
            usage(std::cout);
            return kExitFinished;
        }
        std::cerr << "fc-campaign: " << error << '\n';
        usage(std::cerr);
        return kExitBadUsage;
    }
    try {
        // Declared before the harness, so it is destroyed after it and the folder outlives the
        // game that uses it. It stays null when a folder was given, which also decides the scratch
        // setting below.
        std::unique_ptr<fc::TempDir> temp;
        if (o.dataDir.empty()) {
            temp = std::make_unique<fc::TempDir>();
            o.dataDir = temp->path();
        } else {
            std::error_code ec;
            std::filesystem::create_directories(o.dataDir, ec);
            // The campaign counts on a fresh install, so a folder with an earlier save is turned
            // down before the game starts.
            if (std::filesystem::exists(o.dataDir + "/prefs.db")) {
                std::cerr << "fc-campaign: " << o.dataDir << " already holds a save; give an empty folder\n";
                return kExitBadUsage;
            }
        }
        fc::Log::setEcho(false);
        // A save in its own temporary folder is thrown away at the end: it needs no disk syncs. A save in a
        // folder that was asked for stays durable.
        GameHarness game(
            HarnessOptions{.seed = o.seed, .bootstrap = true, .dataDir = o.dataDir, .scratch = temp != nullptr});

        ProgressBar bar(levelsToWin(o));
        // The bar is cleared first, as both streams may share one terminal and the line would
        // otherwise land behind it. Flushing shows each result at once even when the output goes
        // to a pipe or file.
        auto report = [&](const LevelPlay& p) {
            bar.clear();
            if (p.won && !p.replay) bar.won();
            std::printf("%-20s level %2d  %-4s %s stars %d  coins earned %5d  coins after purchases %6d\n",
                        p.restaurant.c_str(), p.level, p.won ? "won" : "lost", p.replay ? "(replay)" : "        ",
                        p.stars, p.coinsEarned, p.coinsAfter);
            std::fflush(stdout);
        };
        // Both callbacks refer to the bar by reference, so it has to be created before the
        // campaign and outlive it.
        Campaign campaign(game, o.campaign, report,
                          [&](const RestaurantRoute& r, int level, int plays) { bar.show(r, level, plays); });
        const CampaignSummary s = campaign.run();
        bar.clear();

        std::printf("\n%s: reached %s\n", s.finished ? "finished" : "stopped",
                    s.reached.empty() ? "no level" : s.reached.c_str());
        if (!s.stoppedBecause.empty()) std::printf("why: %s\n", s.stoppedBecause.c_str());
        std::printf("plays %zu, replays %d, stars %d, coins %d\n", s.plays.size(), s.replays, s.totalStars, s.coins);

        // The chart is written for a stopped campaign too, with a row for every restaurant in the
        // table. A path that can't be opened leaves the stream failed, which the check after
        // writing catches; exit code 3 then replaces the campaign's own result.
        std::ofstream chart(o.chart);
        chart << campaignChart(s, restaurantRoutes());
        if (!chart) {
            std::cerr << "fc-campaign: cannot write the chart to " << o.chart << '\n';
            return kExitFailed;
        }
        std::printf("chart: %s\n", o.chart.c_str());
        return s.finished ? kExitFinished : kExitStopped;
    } catch (const std::exception& e) {
        // The objects of the try block are already destroyed here, the harness and any temporary
        // folder among them.
        std::cerr << "fc-campaign: " << e.what() << '\n';
        return kExitFailed;
    }
}
