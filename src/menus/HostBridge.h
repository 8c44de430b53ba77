#pragma once

#include <string>
#include <vector>

// Calls into the native host for the menus and the start-up. A missing host or a failing method is
// logged in one line and reported as false, so the caller's own steps always run.
class HostBridge {
public:
    // False when the call failed.
    static bool call(const std::string& method, const std::vector<std::string>& args = {});
    // The host's answer; false when the call failed.
    static bool ask(const std::string& method);
};
