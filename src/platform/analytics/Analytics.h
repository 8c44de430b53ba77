#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace fc {

// The analytics service. On the desktop every event is one JSON line appended to a file in the data folder;
// without a file (tests) the lines are only kept in memory. Sending never blocks and never fails the caller.
// Nothing is recorded before the player has accepted the privacy terms (the int preference "privacypolicy" is
// 1): an event sent earlier is dropped, never kept for later.
class Analytics {
public:
    using Value = std::variant<std::string, int, float>;
    using Params = std::vector<std::pair<std::string, Value>>;

    static void customEvent(const std::string& name, const Params& params);
    static void gameStart();
    static void enablePerformanceReporting();

    static void useFile(const std::string& path);
    static const std::string& filePath();
    // The lines sent in this run, oldest first.
    static const std::vector<std::string>& sent();
    static void reset();
};

}  // namespace fc
