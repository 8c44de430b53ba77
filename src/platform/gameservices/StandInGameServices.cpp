#include "StandInGameServices.h"

#include "../engine/Log.h"

namespace fc {

void StandInGameServices::submitScore(const std::string& leaderboardId, long long score) {
    if (failing_) throw std::runtime_error("score submission to " + leaderboardId + " failed");
    scores_.push_back({leaderboardId, score});
    Log::info("game services: score " + std::to_string(score) + " on " + leaderboardId);
}

void StandInGameServices::showLeaderboard(const std::string& leaderboardId) {
    if (failing_) throw std::runtime_error("leaderboard " + leaderboardId + " could not be shown");
    ++leaderboardShown_;
    Log::info("game services: leaderboard " + leaderboardId + " shown");
}

void StandInGameServices::showAchievements() {
    if (failing_) throw std::runtime_error("achievements could not be shown");
    ++achievementsShown_;
    Log::info("game services: achievements shown");
}

StandInGameServices& StandInGameServices::standIn() {
    static StandInGameServices* services = new StandInGameServices();
    return *services;
}

}  // namespace fc
