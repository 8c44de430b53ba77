/*
 * Gives static access to one shared device record: setters change it, the matching getters read it
 * back, and reset() returns it to its defaults.
 */
#pragma once

#include <string>

namespace fc {

// Small device services with desktop stand-ins.
class Device {
public:
    static void vibrate();
    static int vibrations();
    static void setSleepTimeoutNever(bool never);
    static bool sleepTimeoutNever();
    static std::string model();
    static std::string operatingSystem();
    static std::string uniqueIdentifier();
    static std::string systemLanguage();
    static bool internetReachable();
    static void setInternetReachable(bool r);
    static void quit();
    static bool quitRequested();
    static void reset();
};

}  // namespace fc
