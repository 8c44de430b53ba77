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

    void setFailing(bool failing) { failing_ = failing; }
    const std::vector<Score>& scores() const { return scores_; }
    void clear() { scores_.clear(); }

    static StandInGameServices& standIn();

private:
    std::vector<Score> scores_;
    bool failing_ = false;
};

}  // namespace fc
