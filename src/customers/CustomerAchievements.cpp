/*
 * Both calls resolve the component through services() and keep nothing, so an empty reference from
 * the caller costs one lookup per call, and a missing component turns the call into a no-op.
 */
#include "CustomerAchievements.h"

#include "services/LeaderboardScript_New.h"

namespace CustomerAchievements {

namespace {
LeaderboardScript_New* services(const fc::Ref<LeaderboardScript_New>& lsn) {
    if (auto* found = lsn.get()) return found;
    return LeaderboardScript_New::onEngine().get();
}
}  // namespace

void report(const fc::Ref<LeaderboardScript_New>& lsn, const std::string& id) {
    if (auto* s = services(lsn)) s->reportAchievement(id);
}

void increment(const fc::Ref<LeaderboardScript_New>& lsn, const std::string& id, int steps) {
    if (auto* s = services(lsn)) s->incrementAchievement(id, steps);
}

}  // namespace CustomerAchievements
