#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "GameServices.h"

namespace fc {

// Desktop and test stand-in for the game services: keeps what was reported, can be told to fail.
class StandInGameServices : public GameServices {
public:
    struct Score {
        std::string leaderboardId;
        long long score;
    };

    void submitScore(const std::string& leaderboardId, long long score) override;
    // Logged and counted; the desktop has no such screens.
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAchievements() override;
    int leaderboardShown() const { return leaderboardShown_; }
    int achievementsShown() const { return achievementsShown_; }

    void setFailing(bool failing) { failing_ = failing; }
    const std::vector<Score>& scores() const { return scores_; }
    void clear() {
        scores_.clear();
        leaderboardShown_ = achievementsShown_ = 0;
    }

    static StandInGameServices& standIn();

private:
    std::vector<Score> scores_;
    int leaderboardShown_ = 0;
    int achievementsShown_ = 0;
    bool failing_ = false;
};

}  // namespace fc
