#pragma once

#include <memory>
#include <string>

namespace fc {

// The online game services the game reports to. Calls may throw; callers that must not stop catch.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void submitScore(const std::string& leaderboardId, long long score) = 0;
    // The service's own screens, over the game.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;

    // The services of this run: the desktop stand-in unless others were installed.
    static GameServices& get();
    static void use(std::shared_ptr<GameServices> services);
};

}  // namespace fc
