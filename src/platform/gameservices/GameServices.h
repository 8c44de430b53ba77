#pragma once

#include <memory>
#include <string>

namespace fc {

// The online game services the game reports to. Calls may throw; callers that must not stop catch.
class GameServices {
public:
    enum class Screen { Leaderboard, Achievements };

    virtual ~GameServices() = default;

    virtual void submitScore(const std::string& leaderboardId, long long score) = 0;
    // The service's own screens, over the game.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
    // A screen was asked for while the player was signed out: the host has been asked to sign in, and
    // `signedIn` is where that stands now. No screen opens; the player asks again once signed in.
    virtual void screenNeedsSignIn(Screen /*screen*/, bool /*signedIn*/) {}

    // The services of this run: the desktop stand-in unless others were installed.
    static GameServices& get();
    static void use(std::shared_ptr<GameServices> services);
};

}  // namespace fc
