/*
 * Stands in for the online services by keeping scores, unlocks and step totals in memory and
 * showing them through one ServicesPanel. Scores arrive from submitScore(), unlocks and steps from
 * the host; the show methods turn them into rows and open the panel, replacing whatever it held.
 * Achievement rows also read the saved preferences, so they can tell of progress not yet reported.
 * While failing_ is set, submitScore() and the two show methods throw before they change anything.
 */
#include "StandInGameServices.h"

#include <algorithm>

#include "../engine/Log.h"
#include "../prefs/Prefs.h"
#include "StandInAchievements.h"

namespace fc {

namespace {

std::string screenName(GameServices::Screen screen) {
    return screen == GameServices::Screen::Leaderboard ? "the leaderboard" : "the achievements";
}

std::string of(int value, int target) { return std::to_string(value) + " of " + std::to_string(target); }

}  // namespace

void StandInGameServices::submitScore(const std::string& leaderboardId, long long score) {
    if (failing_) throw std::runtime_error("score submission to " + leaderboardId + " failed");
    scores_.push_back({leaderboardId, score});
    Log::info("game services: score " + std::to_string(score) + " on " + leaderboardId);
}

void StandInGameServices::showLeaderboard(const std::string& leaderboardId) {
    if (failing_) throw std::runtime_error("leaderboard " + leaderboardId + " could not be shown");
    ++leaderboardShown_;
    std::vector<long long> best;
    for (const Score& s : scores_)
        if (s.leaderboardId == leaderboardId) best.push_back(s.score);
    // Equal scores keep a rank each: 300, 500, 500 become No. 1 with 500, No. 2 with 500 and No. 3
    // with 300.
    std::sort(best.begin(), best.end(), std::greater<>());
    std::vector<ServicesPanel::Row> rows;
    for (size_t i = 0; i < best.size(); ++i) rows.push_back({"No. " + std::to_string(i + 1), std::to_string(best[i])});
    panel_.open(ServicesPanel::Kind::Leaderboard, "Leaderboard", std::move(rows),
                best.empty() ? "No scores yet: a won level posts one." : "Scores posted by this player");
}

void StandInGameServices::showAchievements() {
    if (failing_) throw std::runtime_error("achievements could not be shown");
    ++achievementsShown_;
    std::vector<ServicesPanel::Row> rows = achievementRows();
    // Counted before rows is moved into the panel.
    const auto done = std::count_if(rows.begin(), rows.end(), [](const ServicesPanel::Row& r) { return r.done; });
    panel_.open(ServicesPanel::Kind::Achievements, "Achievements", std::move(rows),
                std::to_string(done) + " of " + std::to_string(standInAchievements().size()) + " unlocked");
}

void StandInGameServices::screenNeedsSignIn(Screen screen, bool signedIn) {
    panel_.open(ServicesPanel::Kind::Message, "Game services", {},
                signedIn ? "Signed in.\nPress the button again to see " + screenName(screen) + "."
                         : "Could not sign in, so " + screenName(screen) + " cannot be shown.\nTry again later.");
}

void StandInGameServices::unlockAchievement(const std::string& id) { unlocked_.insert(id); }

void StandInGameServices::incrementAchievement(const std::string& id, int steps) {
    // Negative steps count as 0, and a total is kept even for an id the table lacks. With
    // achievement_500_customer_lose at 490, 15 more make 505, which passes 500 and unlocks it;
    // rows with steps 0 are left to unlockAchievement().
    const int total = (steps_[id] += std::max(0, steps));
    for (const StandInAchievement& a : standInAchievements())
        if (a.id == id && a.steps > 0 && total >= a.steps) unlocked_.insert(id);
}

int StandInGameServices::steps(const std::string& id) const {
    auto it = steps_.find(id);
    return it == steps_.end() ? 0 : it->second;
}

std::vector<ServicesPanel::Row> StandInGameServices::achievementRows() const {
    using G = StandInAchievement::Gate;
    std::vector<ServicesPanel::Row> rows;
    for (const StandInAchievement& a : standInAchievements()) {
        // A preference that was never saved counts as 0; for a Flag row, 1 means set.
        const int value = Prefs::getInt(a.key, 0);
        ServicesPanel::Row row{a.title, "", unlocked(a.id)};
        if (row.done) {
            row.progress = "Unlocked";
        } else if (a.gate == G::Flag) {
            // The game reports an achievement when the screen that checks it opens.
            row.progress = value == 1 ? std::string("Reached (") + a.what + "), not reported yet"
                                      : std::string("To do: ") + a.what;
        } else if (a.gate == G::Counter) {
            row.progress = std::string(a.what) + ": " + of(value, a.target);
            if (value >= a.target) row.progress += ", not reported yet";
        } else if (a.target > 0) {
            // With 3 steps reported and the counter at 7, the corn row reads "3 steps; corn
            // bought: 7 of 10 to the next".
            const int n = steps(a.id);
            row.progress = std::to_string(n) + (n == 1 ? " step; " : " steps; ") + a.what + ": " + of(value, a.target) +
                           " to the next";
        } else {
            // Here the counter's own value goes on as steps, so a value above 0 is still to be
            // passed on: 40 steps and a counter of 12 read "40 of 500 customers lost (12 more to
            // count)".
            row.progress = of(steps(a.id), a.steps) + " " + a.what;
            if (value > 0) row.progress += " (" + std::to_string(value) + " more to count)";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Forgets what was reported in this run, but leaves failing_ and the saved preferences as they
// are.
void StandInGameServices::clear() {
    scores_.clear();
    unlocked_.clear();
    steps_.clear();
    panel_.close();
    leaderboardShown_ = achievementsShown_ = 0;
}

StandInGameServices& StandInGameServices::standIn() {
    // Made on first use and never deleted, so the panel address given to Input stays valid until
    // the process ends, even while other statics are being destroyed.
    static StandInGameServices* services = [] {
        auto* s = new StandInGameServices();
        // Its screens take the game's input while they are open, in the window and headless alike.
        Input::setOverlay(&s->panel());
        return s;
    }();
    return *services;
}

}  // namespace fc
