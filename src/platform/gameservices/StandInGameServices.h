#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameServices.h"
#include "ServicesPanel.h"

namespace fc {

// Desktop and test stand-in for the game services: keeps the scores and the achievements reported in this
// run (the stand-in host hands it the unlocks and steps), shows its screens as a panel over the game
// (panel()), and can be told to fail.
class StandInGameServices : public GameServices {
public:
    struct Score {
        std::string leaderboardId;
        long long score;
    };

    void submitScore(const std::string& leaderboardId, long long score) override;
    // The leaderboard: this run's scores on it, best first.
    void showLeaderboard(const std::string& leaderboardId) override;
    // Every achievement of the set-up, unlocked or with how far its saved counter has come.
    void showAchievements() override;
    // A message: signed in now (ask again), or the sign-in failed.
    void screenNeedsSignIn(Screen screen, bool signedIn) override;
    int leaderboardShown() const { return leaderboardShown_; }
    int achievementsShown() const { return achievementsShown_; }
    ServicesPanel& panel() { return panel_; }

    // What the host passes on.
    void unlockAchievement(const std::string& id);
    void incrementAchievement(const std::string& id, int steps);
    bool unlocked(const std::string& id) const { return unlocked_.count(id) > 0; }
    int steps(const std::string& id) const;

    void setFailing(bool failing) { failing_ = failing; }
    const std::vector<Score>& scores() const { return scores_; }
    void clear();

    static StandInGameServices& standIn();

private:
    std::vector<ServicesPanel::Row> achievementRows() const;
    std::vector<Score> scores_;
    std::set<std::string> unlocked_;
    std::map<std::string, int> steps_;
    ServicesPanel panel_;
    int leaderboardShown_ = 0;
    int achievementsShown_ = 0;
    bool failing_ = false;
};

}  // namespace fc
