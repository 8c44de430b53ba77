#pragma once

#include <string>

namespace fc {

// The host's calls back into the game: a method of the scene object "Engine" by name, with one text
// argument, run on the main thread at the next step boundary. Only the five names the host may use are
// delivered; anything else is logged and dropped.
class HostCallbacks {
public:
    static bool known(const std::string& method);
    // Queues the call for the next step; without a running engine it is logged and dropped.
    static void post(const std::string& method, const std::string& text);
    // Delivers at once (the engine's posted work calls this). False when nothing received it.
    static bool deliver(const std::string& method, const std::string& text);
};

}  // namespace fc
