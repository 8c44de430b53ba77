#include "HostCallbacks.h"

#include <array>
#include <string_view>

#include "../engine/Engine.h"
#include "../engine/GameObject.h"
#include "../engine/Log.h"

namespace fc {

namespace {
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
    Engine::get().post([method, text] { deliver(method, text); });
}

bool HostCallbacks::deliver(const std::string& method, const std::string& text) {
    if (!known(method)) {
        Log::warning("host callback " + method + " is not one the game takes; ignored");
        return false;
    }
    GameObject* receiver = GameObject::findAny(kReceiver);
    Component* c = receiver ? receiver->findComponentWithMethod(method) : nullptr;
    if (!c || !c->invokeWithText(method, text)) {
        Log::warning(std::string("host callback ") + method + ": no receiver on \"" + kReceiver + "\"");
        return false;
    }
    return true;
}

}  // namespace fc
