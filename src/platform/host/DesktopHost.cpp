#include "DesktopHost.h"

#include <algorithm>

#include "../engine/Log.h"

namespace fc {

void DesktopHost::record(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back({method, args});
    std::string line = "host: " + method + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
    Log::info(line + ")");
    if (failing_) throw HostError("host call " + method + " failed");
}

void DesktopHost::call(const std::string& method, const std::vector<std::string>& args) { record(method, args); }

bool DesktopHost::callBool(const std::string& method, const std::vector<std::string>& args) {
    record(method, args);
    return method == "isLogin" && signedIn_;
}

int DesktopHost::count(const std::string& method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.method == method; }));
}

int DesktopHost::count(const std::string& method, const std::vector<std::string>& args) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const HostCall& c) { return c.method == method && c.args == args; }));
}

DesktopHost& DesktopHost::standIn() {
    // Never freed: components may still call it while statics are torn down.
    static DesktopHost* host = new DesktopHost();
    return *host;
}

}  // namespace fc
