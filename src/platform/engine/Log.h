#pragma once

#include <string>
#include <vector>

namespace fc {

// The debug log. Lines are kept in memory so tests can read them; echoed to stderr when enabled.
class Log {
public:
    static void info(const std::string& line);
    static void warning(const std::string& line);
    static void error(const std::string& line);
    static const std::vector<std::string>& lines();
    static bool contains(const std::string& fragment);
    static int count(const std::string& fragment);  // lines holding it
    static void clear();
    static void setEcho(bool echo);
    static bool echoing();
};

}  // namespace fc
