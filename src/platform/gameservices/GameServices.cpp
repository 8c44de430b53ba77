#include "GameServices.h"

#include "StandInGameServices.h"

namespace fc {

namespace {
std::shared_ptr<GameServices>& installed() {
    static std::shared_ptr<GameServices> services;
    return services;
}
}  // namespace

GameServices& GameServices::get() {
    if (auto& s = installed()) return *s;
    return StandInGameServices::standIn();
}

// Drops its share of the earlier services, so a reference taken from get() before this may no
// longer hold.
void GameServices::use(std::shared_ptr<GameServices> services) { installed() = std::move(services); }

}  // namespace fc
