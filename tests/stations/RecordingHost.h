#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host/NativeHost.h"
#include "platform/prefs/Prefs.h"

// Stands in for the native host and keeps every call, so a test can see which achievement steps were sent.
class RecordingHost : public fc::NativeHost {
public:
    std::vector<std::string> calls;  // "method arg1 arg2"

    void call(const std::string& method, const std::vector<std::string>& args) override {
        std::string line = method;
        for (auto& a : args) line += " " + a;
        calls.push_back(line);
    }
    bool callBool(const std::string&, const std::vector<std::string>&) override { return false; }

    int count(const std::string& line) const {
        int n = 0;
        for (auto& c : calls) n += c == line ? 1 : 0;
        return n;
    }

    // Installed for the life of the returned handle; achievements report only while "isTestingId" holds.
    struct Installed {
        std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
        Installed() {
            fc::NativeHost::use(host);
            fc::Prefs::setInt("isTestingId", 1);
        }
        ~Installed() { fc::NativeHost::use(nullptr); }
        RecordingHost* operator->() const { return host.get(); }
    };
};
