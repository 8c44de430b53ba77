#include "DesktopHost.h"

#include <algorithm>
#include <cstdlib>

#include "../engine/Engine.h"
#include "../engine/GameObject.h"
#include "../engine/Log.h"

namespace fc {

namespace {
// The host answers later, on the main thread at the next step, by calling a method of "Engine" by name:
// every component there that has it (a developer panel on "Engine" hears the callbacks too).
void callBackLater(const std::string& method, const std::string& text) {
    if (!Engine::exists()) return;
    Engine::get().post([method, text] {
        GameObject* engine = GameObject::findAny("Engine");
        bool received = false;
        if (engine) {
            const auto components = engine->components();  // a callback may add components
            for (const auto& c : components)
                if (!c->isDestroyed() && c->invokeWithText(method, text)) received = true;
        }
        if (!received) Log::warning("host callback " + method + ": no receiver");
    });
}
}  // namespace

void DesktopHost::record(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back({method, args});
    std::string line = "host: " + method + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
    Log::info(line + ")");
    if (failing_) throw HostError("host call " + method + " failed");
}

void DesktopHost::call(const std::string& method, const std::vector<std::string>& args) {
    record(method, args);
    cloud_.handle(method, args, callBackLater);
}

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
    static DesktopHost* host = [] {
        auto* h = new DesktopHost();
        if (const char* dir = std::getenv("FC_HOST_CLOUD_DIR")) h->cloud().setFolder(dir);
        return h;
    }();
    return *host;
}

}  // namespace fc
