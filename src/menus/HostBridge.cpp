/*
 * Both calls forward to the one NativeHost and turn a std::exception into a warning and false.
 */
#include "HostBridge.h"

#include <exception>

#include "platform/engine/Log.h"
#include "platform/host/NativeHost.h"

bool HostBridge::call(const std::string& method, const std::vector<std::string>& args) {
    try {
        fc::NativeHost::get().call(method, args);
        return true;
    } catch (const std::exception& e) {
        fc::Log::warning("host " + method + " failed: " + e.what());
        return false;
    }
}

// False can mean that the host said no or that the call failed; the log tells them apart.
bool HostBridge::ask(const std::string& method) {
    try {
        return fc::NativeHost::get().callBool(method);
    } catch (const std::exception& e) {
        fc::Log::warning("host " + method + " failed: " + e.what());
        return false;
    }
}
