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
// signed-in setting (every other query answers false) and can be told to fail, as a whole or one method.
// "onSignInButtonClicked" signs in (unless sign-in is set to fail) and calls back "onServicesConnected";
// "exit_Activity" quits the game; the achievement unlocks and steps go on to the stand-in game services;
// everything else is only logged.
class DesktopHost : public NativeHost {
public:
    void call(const std::string& method, const std::vector<std::string>& args = {}) override;
    bool callBool(const std::string& method, const std::vector<std::string>& args = {}) override;

    void setSignedIn(bool signedIn) { signedIn_ = signedIn; }
    bool signedIn() const { return signedIn_; }
    // While failing, every call is recorded and then throws HostError.
    void setFailing(bool failing) { failing_ = failing; }
    // While set, only calls of `method` throw HostError.
    void setFailing(const std::string& method, bool failing);
    // Whether the sign-in flow that "onSignInButtonClicked" starts succeeds.
    void setSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }

    const std::vector<HostCall>& calls() const { return calls_; }
    int count(const std::string& method) const;
    // How often `method` was called with exactly these arguments.
    int count(const std::string& method, const std::vector<std::string>& args) const;
    void clear() { calls_.clear(); }
    // Back to a signed-in host that never fails, with no calls recorded and no cloud slots of this run.
    void reset();

    // From the environment: FC_HOST_SIGNED_IN=0 starts signed out (sign-in then succeeds unless
    // FC_HOST_SIGN_IN_FAILS=1), FC_HOST_FAIL=all or a comma-separated list of methods makes calls fail.
    void configureFromEnvironment();

    // The cloud slots of "saveGameState" and "loadGameState"; their folder is the setting
    // FC_HOST_CLOUD_DIR (the window falls back to a folder beside the user's data folder).
    StandInCloudSlots& cloud() { return cloud_; }

    // The stand-in that NativeHost::get() answers with when no other host is installed.
    static DesktopHost& standIn();

private:
    void record(const std::string& method, const std::vector<std::string>& args);
    void act(const std::string& method, const std::vector<std::string>& args);
    std::vector<HostCall> calls_;
    StandInCloudSlots cloud_;
    std::vector<std::string> failingMethods_;
    bool signedIn_ = true;
    bool signInSucceeds_ = true;
    bool failing_ = false;
    bool connectedReported_ = false;
};

}  // namespace fc
