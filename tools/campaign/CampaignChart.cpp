/*
 * Builds the whole chart as one SVG string from a campaign's list of plays. It first scans the
 * plays twice, for the best stars of each level and for the largest coin balance, because bar
 * heights and the coin scale depend on them. It then lays out one row of bars for each restaurant
 * passed in, and below the rows a line of coins with one point per play. Both parts share the same
 * left edge and plot width, but the rows run by level and the coins by order of play.
 */
#include "CampaignChart.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace {

// The left margin holds labels that end 10 units before the plot. The row gap has to fit the level
// numbers, written 13 units below each row.
constexpr int kWidth = 960;
constexpr int kLeft = 150, kRight = 20;
constexpr int kRowHeight = 70, kRowGap = 18, kTop = 40;
constexpr int kCoinsHeight = 180;
const char* const kColours[] = {"#e8a33d", "#e06c8f", "#6cae4a", "#3d8fc4"};

// One decimal place is enough for drawing and keeps the file small: 46.666 becomes "46.7".
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Text for an SVG text node: the restaurant names are ours, but nothing here may break the file.
std::string escaped(const std::string& s) {
    std::string out;
    // Working on one character at a time means the ampersands of the entities added here are not
    // escaped again.
    for (char c : s) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string campaignChart(const CampaignSummary& summary, const std::vector<RestaurantRoute>& restaurants) {
    // Best stars per level, as the level screens show them, and the coins after each play.
    std::map<std::string, std::map<int, int>> best;
    for (const LevelPlay& p : summary.plays) {
        // A level seen for the first time starts at 0 stars, so one that only earned 0 still gets
        // an entry, drawn as a bar of no height. A poorer replay can't lower the best.
        int& s = best[p.restaurant][p.level];
        s = std::max(s, p.stars);
    }
    // Starting at 1 keeps the scale's division valid when there are no plays or no play left any
    // coins.
    int mostCoins = 1;
    for (const LevelPlay& p : summary.plays) mostCoins = std::max(mostCoins, p.coinsAfter);

    const int rows = static_cast<int>(restaurants.size());
    // With four rows the coin plot starts at 40 + 4 * 88 + 30 = 422, and the picture is 422 + 180
    // + 50 = 652 high. The last 50 hold the restaurant names and the caption.
    const int coinsTop = kTop + rows * (kRowHeight + kRowGap) + 30;
    const int height = coinsTop + kCoinsHeight + 50;
    const int plotWidth = kWidth - kLeft - kRight;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << kWidth << ' ' << height << "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"#fffaf0\"/>\n";
    svg << "<text x=\"" << kLeft << "\" y=\"24\" font-size=\"16\" font-weight=\"bold\" fill=\"#3b2a1a\">"
        << "Stars per level, and coins over the campaign (" << summary.plays.size() << " plays, "
        << summary.totalStars << " stars)</text>\n";

    for (int i = 0; i < rows; ++i) {
        const RestaurantRoute& r = restaurants[i];
        const int top = kTop + i * (kRowHeight + kRowGap);
        // The width stays fractional so the bars fill the row exactly: 50 levels give 790 / 50 =
        // 15.8 each. A route needs a level count above zero here.
        const double slot = static_cast<double>(plotWidth) / r.levels;
        svg << "<text x=\"" << kLeft - 10 << "\" y=\"" << top + kRowHeight / 2 + 4
            << "\" text-anchor=\"end\" fill=\"#3b2a1a\">" << escaped(r.name) << "</text>\n";
        svg << "<rect x=\"" << kLeft << "\" y=\"" << top << "\" width=\"" << plotWidth << "\" height=\""
            << kRowHeight << "\" fill=\"#f3e9d8\"/>\n";
        for (int star = 1; star <= 2; ++star) {
            const double y = top + kRowHeight - kRowHeight * star / 3.0;
            svg << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + plotWidth << "\" y1=\"" << number(y)
                << "\" y2=\"" << number(y) << "\" stroke=\"#e2d3bb\"/>\n";
        }
        // Plays are matched by the route's display name, not its id. A restaurant without plays
        // keeps its empty row.
        const auto levels = best.find(r.name);
        if (levels != best.end()) {
            for (const auto& [level, stars] : levels->second) {
                const double h = kRowHeight * stars / 3.0;
                // Levels count from 1 and each bar leaves 1 unit free on both sides: with slots of
                // 15.8, level 3 starts at 150 + 31.6 + 1 = 182.6 and is 13.8 wide.
                svg << "<rect class=\"stars\" data-level=\"" << level << "\" data-stars=\"" << stars << "\" x=\""
                    << number(kLeft + (level - 1) * slot + 1) << "\" y=\"" << number(top + kRowHeight - h)
                    << "\" width=\"" << number(std::max(1.0, slot - 2)) << "\" height=\"" << number(h)
                    << "\" fill=\"" << kColours[i % 4] << "\"/>\n";
            }
        }
        svg << "<text x=\"" << kLeft << "\" y=\"" << top + kRowHeight + 13 << "\" fill=\"#7a6652\">1</text>"
            << "<text x=\"" << kLeft + plotWidth << "\" y=\"" << top + kRowHeight + 13
            << "\" text-anchor=\"end\" fill=\"#7a6652\">" << r.levels << "</text>\n";
    }

    svg << "<text x=\"" << kLeft - 10 << "\" y=\"" << coinsTop + kCoinsHeight / 2
        << "\" text-anchor=\"end\" fill=\"#3b2a1a\">coins</text>\n";
    svg << "<rect x=\"" << kLeft << "\" y=\"" << coinsTop << "\" width=\"" << plotWidth << "\" height=\""
        << kCoinsHeight << "\" fill=\"#f3e9d8\"/>\n";
    svg << "<text x=\"" << kLeft - 10 << "\" y=\"" << coinsTop + 10 << "\" text-anchor=\"end\" fill=\"#7a6652\">"
        << mostCoins << "</text>\n";
    if (!summary.plays.empty()) {
        // Points sit at both ends of the plot, so 80 plays have 79 gaps of 10 units. A single play
        // would divide by zero, and stays at the left edge instead.
        const double step = summary.plays.size() > 1 ? static_cast<double>(plotWidth) / (summary.plays.size() - 1) : 0;
        svg << "<polyline class=\"coins\" fill=\"none\" stroke=\"#b8860b\" stroke-width=\"2\" points=\"";
        for (size_t i = 0; i < summary.plays.size(); ++i) {
            const double x = kLeft + i * step;
            const double y = coinsTop + kCoinsHeight - kCoinsHeight * summary.plays[i].coinsAfter /
                                                           static_cast<double>(mostCoins);
            svg << (i ? " " : "") << number(x) << ',' << number(y);
        }
        svg << "\"/>\n";
        // Where each restaurant's plays begin.
        std::string previous;
        for (size_t i = 0; i < summary.plays.size(); ++i) {
            // Compares with the play just before, so a restaurant the campaign comes back to gets
            // another marker.
            if (summary.plays[i].restaurant == previous) continue;
            previous = summary.plays[i].restaurant;
            const double x = kLeft + i * step;
            svg << "<line x1=\"" << number(x) << "\" x2=\"" << number(x) << "\" y1=\"" << coinsTop << "\" y2=\""
                << coinsTop + kCoinsHeight << "\" stroke=\"#b9a78f\" stroke-dasharray=\"4 3\"/>"
                << "<text x=\"" << number(x + 3) << "\" y=\"" << coinsTop + kCoinsHeight + 14
                << "\" fill=\"#7a6652\">" << escaped(previous) << "</text>\n";
        }
    }
    svg << "<text x=\"" << kLeft << "\" y=\"" << height - 8 << "\" fill=\"#7a6652\">each play of a level, in order"
        << "</text>\n</svg>\n";
    return svg.str();
}
