#pragma once

#include <string>
#include <vector>

#include "NativeHost.h"
#include "StandInCloudSlots.h"

namespace fc {

struct HostCall {
    std::string method;
    std::vector<std::string> args;
};

// Stands in for the native host on desktop and in tests: records every call, answers "isLogin" from its
// signed-in setting (every other query answers false) and can be told to fail.
class DesktopHost : public NativeHost {
public:
    void call(const std::string& method, const std::vector<std::string>& args = {}) override;
    bool callBool(const std::string& method, const std::vector<std::string>& args = {}) override;

    void setSignedIn(bool signedIn) { signedIn_ = signedIn; }
    bool signedIn() const { return signedIn_; }
    // While failing, every call is recorded and then throws HostError.
    void setFailing(bool failing) { failing_ = failing; }

    const std::vector<HostCall>& calls() const { return calls_; }
    int count(const std::string& method) const;
    // How often `method` was called with exactly these arguments.
    int count(const std::string& method, const std::vector<std::string>& args) const;
    void clear() { calls_.clear(); }

    // The cloud slots of "saveGameState" and "loadGameState"; their folder is the setting
    // FC_HOST_CLOUD_DIR (the window falls back to a folder beside the user's data folder).
    StandInCloudSlots& cloud() { return cloud_; }

    // The stand-in that NativeHost::get() answers with when no other host is installed.
    static DesktopHost& standIn();

private:
    void record(const std::string& method, const std::vector<std::string>& args);
    std::vector<HostCall> calls_;
    StandInCloudSlots cloud_;
    bool signedIn_ = true;
    bool failing_ = false;
};

}  // namespace fc
