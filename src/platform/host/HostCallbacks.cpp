/*
 * Carries the host's named calls to the components of one scene object. post checks the name and
 * queues the work with the engine; deliver later finds the object and offers the call to its
 * components. A call that cannot go on is logged and dropped, not kept for later.
 */
#include "HostCallbacks.h"

#include <array>
#include <string_view>

#include "../engine/Engine.h"
#include "../engine/GameObject.h"
#include "../engine/Log.h"

namespace fc {

namespace {
// The size must match the number of names: with fewer names the rest would be empty views, and
// known would accept an empty method name.
constexpr std::array<std::string_view, 5> kCallbacks = {"onSaved", "onLoadGame", "onServicesConnected", "savecloudData",
                                                        "ReadGameDataLocally_afterLoading"};
constexpr const char* kReceiver = "Engine";
}  // namespace

bool HostCallbacks::known(const std::string& method) {
    for (std::string_view m : kCallbacks)
        if (m == method) return true;
    return false;
}

void HostCallbacks::post(const std::string& method, const std::string& text) {
    if (!known(method)) {
        Log::warning("host callback " + method + " is not one the game takes; ignored");
        return;
    }
    if (!Engine::exists()) {
        Log::warning("host callback " + method + " before the game runs; dropped");
        return;
    }
    // Both strings are captured by value because the caller's may be gone when the engine runs
    // this.
    Engine::get().post([method, text] { deliver(method, text); });
}

bool HostCallbacks::deliver(const std::string& method, const std::string& text) {
    // Checked again because deliver can also be called directly, without post.
    if (!known(method)) {
        Log::warning("host callback " + method + " is not one the game takes; ignored");
        return false;
    }
    // Every component on "Engine" that has the method hears it (the developer panel listens beside the game).
    GameObject* receiver = GameObject::findAny(kReceiver);
    bool received = false;
    if (receiver) {
        const auto components = receiver->components();  // a callback may add components
        // The loop goes on after a match so that later components hear the call too. An earlier
        // callback may have destroyed a component still in the copied list, hence the isDestroyed
        // test.
        for (const auto& c : components)
            if (!c->isDestroyed() && c->invokeWithText(method, text)) received = true;
    }
    if (!received) Log::warning(std::string("host callback ") + method + ": no receiver on \"" + kReceiver + "\"");
    return received;
}

}  // namespace fc
