/*
 * Plays the native host inside the process. Each call is first recorded and logged, and a
 * configured failure throws at that point, before any effect. Calls without an answer then go
 * through act and on to the cloud slots, while yes-or-no queries depend only on the signed-in
 * state. Answers to the game are queued through HostCallbacks::post, so they arrive after the call
 * has returned.
 */
#include "DesktopHost.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "../engine/Device.h"
#include "../engine/Log.h"
#include "../gameservices/StandInGameServices.h"
#include "HostCallbacks.h"

namespace fc {

void DesktopHost::record(const std::string& method, const std::vector<std::string>& args) {
    // Recorded before the failure check, so count also includes the calls that threw.
    calls_.push_back({method, args});
    std::string line = "host: " + method + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
    Log::info(line + ")");
    const bool methodFails = std::find(failingMethods_.begin(), failingMethods_.end(), method) != failingMethods_.end();
    if (failing_ || methodFails) throw HostError("host call " + method + " failed");
}

void DesktopHost::act(const std::string& method, const std::vector<std::string>& args) {
    if (method == "onSignInButtonClicked") {
        if (!signInSucceeds_) {
            Log::info("host: sign-in failed");
            return;
        }
        signedIn_ = true;
        // Marks the connection as reported, so a later "isLogin" query does not announce it a
        // second time.
        connectedReported_ = true;
        HostCallbacks::post("onServicesConnected", "");
    } else if (method == "exit_Activity") {
        Device::quit();
    } else if (method == "CallUnlockAchievements" && !args.empty()) {
        // The host talks to the same service as the game's own screens.
        StandInGameServices::standIn().unlockAchievement(args[0]);
    } else if (method == "CallUnlockIncrementalAchievements" && args.size() >= 2) {
        // Stays 0 when the text does not start with a number; "25" gives 25 steps.
        int steps = 0;
        std::from_chars(args[1].data(), args[1].data() + args[1].size(), steps);
        StandInGameServices::standIn().incrementAchievement(args[0], steps);
    }
}

void DesktopHost::setFailing(const std::string& method, bool failing) {
    // Removing the name first keeps the list free of duplicates, so a single false undoes any
    // number of earlier trues.
    std::erase(failingMethods_, method);
    if (failing) failingMethods_.push_back(method);
}

void DesktopHost::call(const std::string& method, const std::vector<std::string>& args) {
    record(method, args);
    act(method, args);
    // The slots ignore methods other than their two. Passing post as the callback keeps several
    // answers to one load in the order they were given.
    cloud_.handle(method, args, HostCallbacks::post);
}

bool DesktopHost::callBool(const std::string& method, const std::vector<std::string>& args) {
    record(method, args);
    const bool answer = method == "isLogin" && signedIn_;
    // A host that is already signed in has connected to the game services at launch, and says so once.
    if (answer && !connectedReported_) {
        connectedReported_ = true;
        HostCallbacks::post("onServicesConnected", "");
    }
    return answer;
}

int DesktopHost::count(const std::string& method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.method == method; }));
}

int DesktopHost::count(const std::string& method, const std::vector<std::string>& args) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&](const HostCall& c) { return c.method == method && c.args == args; }));
}

// Returns to the built-in defaults, not to the environment's settings. The next "isLogin"
// announces the connection again, and a cloud folder stays set because clear only empties the
// slots in memory.
void DesktopHost::reset() {
    calls_.clear();
    failingMethods_.clear();
    signedIn_ = true;
    signInSucceeds_ = true;
    failing_ = false;
    connectedReported_ = false;
    cloud_.clear();
}

void DesktopHost::configureFromEnvironment() {
    auto env = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    // Only departures from the defaults are applied, so an unset variable leaves the current
    // setting as it is.
    if (env("FC_HOST_SIGNED_IN") == "0") signedIn_ = false;
    if (env("FC_HOST_SIGN_IN_FAILS") == "1") signInSucceeds_ = false;
    const std::string fail = env("FC_HOST_FAIL");
    if (fail == "all") {
        failing_ = true;
        return;
    }
    std::stringstream list(fail);
    // Empty parts are skipped: "isLogin,,exit_Activity" makes two methods fail, and an unset
    // variable none.
    for (std::string m; std::getline(list, m, ',');)
        if (!m.empty()) setFailing(m, true);
}

DesktopHost& DesktopHost::standIn() {
    // Never freed: components may still call it while statics are torn down.
    static DesktopHost* host = [] {
        auto* h = new DesktopHost();
        // Settings are applied inside the initialiser, so no caller sees the host before it is
        // configured.
        h->configureFromEnvironment();
        if (const char* dir = std::getenv("FC_HOST_CLOUD_DIR")) h->cloud().setFolder(dir);
        return h;
    }();
    return *host;
}

}  // namespace fc
