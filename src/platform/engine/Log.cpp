/*
 * Keeps log lines in one process-wide list that the query methods search, and copies them to
 * stderr while echo is on. The three levels differ only in the prefix echoed; the stored line does
 * not carry it, so a search for "warning: " does not find a line by its level.
 */
#include "Log.h"

#include <iostream>

namespace fc {
namespace {
struct LogState {
    std::vector<std::string> lines;
    bool echo = false;
};
// Built on first use, so code that runs during static initialisation can log too.
LogState& state() {
    static LogState s;
    return s;
}
void emit(const char* level, const std::string& line) {
    auto& s = state();
    s.lines.push_back(line);
    // Bounds the memory: the 20001st line drops the oldest 10000 and leaves 10001. Dropping many
    // at once keeps the costly shift rare.
    if (s.lines.size() > 20000) s.lines.erase(s.lines.begin(), s.lines.begin() + 10000);
    if (s.echo) std::cerr << level << line << '\n';
}
}  // namespace

void Log::info(const std::string& line) { emit("", line); }
void Log::warning(const std::string& line) { emit("warning: ", line); }
void Log::error(const std::string& line) { emit("error: ", line); }
const std::vector<std::string>& Log::lines() { return state().lines; }
bool Log::contains(const std::string& fragment) {
    for (auto& l : state().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
int Log::count(const std::string& fragment) {
    int n = 0;
    for (auto& l : state().lines)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}
void Log::clear() { state().lines.clear(); }
void Log::setEcho(bool echo) { state().echo = echo; }
bool Log::echoing() { return state().echo; }

}  // namespace fc
