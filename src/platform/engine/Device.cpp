/*
 * Answers device questions with fixed desktop values and keeps the few changeable ones in one
 * process-wide record, which a new Engine resets.
 */
#include "Device.h"

namespace fc {
namespace {
struct DeviceState {
    int vibrations = 0;
    bool sleepNever = false;
    bool reachable = true;
    bool quit = false;
};
// Built on first use, so it is ready whatever order other statics are set up in.
DeviceState& ds() {
    static DeviceState s;
    return s;
}
}  // namespace

void Device::vibrate() { ++ds().vibrations; }
int Device::vibrations() { return ds().vibrations; }
void Device::setSleepTimeoutNever(bool never) { ds().sleepNever = never; }
bool Device::sleepTimeoutNever() { return ds().sleepNever; }
std::string Device::model() { return "Desktop"; }
std::string Device::operatingSystem() { return "Linux"; }
std::string Device::uniqueIdentifier() { return "desktop-0000"; }
std::string Device::systemLanguage() { return "English"; }
bool Device::internetReachable() { return ds().reachable; }
void Device::setInternetReachable(bool r) { ds().reachable = r; }
// Sets a flag and nothing more; Engine::quitRequested() passes it on.
void Device::quit() { ds().quit = true; }
bool Device::quitRequested() { return ds().quit; }
void Device::reset() { ds() = DeviceState{}; }

}  // namespace fc
