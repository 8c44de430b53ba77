/*
 * Turns events into single-line JSON. Both kinds of event pass through write, which checks
 * consent, adds the time, keeps the line in memory and appends it to the file if a path is set.
 * The state is one static object used without a lock.
 */
#include "Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "../engine/Clock.h"
#include "../engine/Log.h"
#include "../prefs/Prefs.h"

namespace fc {

namespace {
struct State {
    std::string path;
    std::vector<std::string> sent;
    bool performance = false;
    // Limits a failing file to one warning; useFile clears it for the next path.
    bool warned = false;
};
State& st() {
    static State s;
    return s;
}

// Checked on every event, here where every path to the file meets, so no caller can record early.
bool consented() { return Prefs::getInt("privacypolicy") == 1; }

void write(nlohmann::ordered_json line) {
    if (!consented()) return;
    line["utc"] = Clock::nowUtcSeconds();
    // The replace handler substitutes invalid UTF-8, where the default would throw at the caller.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    auto& s = st();
    s.sent.push_back(text);
    // Memory holds the newest 1000 lines; the file is not trimmed.
    if (s.sent.size() > 1000) s.sent.erase(s.sent.begin());
    if (s.path.empty()) return;
    std::ofstream out(s.path, std::ios::app | std::ios::binary);
    if (out) out << text << '\n';
    if (!out && !s.warned) {
        s.warned = true;
        Log::warning("analytics: cannot append to " + s.path);
    }
}
}  // namespace

void Analytics::customEvent(const std::string& name, const Params& params) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // A repeated key overwrites the earlier value, and the order of first appearance is kept.
    for (const auto& [k, v] : params) std::visit([&, key = k](const auto& x) { values[key] = x; }, v);
    write({{"event", name}, {"params", values}});
}

void Analytics::gameStart() { write({{"event", "game_start"}}); }

void Analytics::enablePerformanceReporting() { st().performance = true; }

void Analytics::useFile(const std::string& path) {
    st().path = path;
    st().warned = false;
}

const std::string& Analytics::filePath() { return st().path; }
const std::vector<std::string>& Analytics::sent() { return st().sent; }

void Analytics::reset() { st() = State(); }

}  // namespace fc
