#include "LeaderboardScript_New.h"

#include <exception>

#include "core/PrefCodec.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/gameservices/GameServices.h"
#include "platform/host/NativeHost.h"

FC_REGISTER_COMPONENT(LeaderboardScript_New)

namespace {

bool testingId() { return PrefCodec::loadBool("isTestingId"); }

}  // namespace

void LeaderboardScript_New::describe(fc::Fields& f) {
    f.field("leaderboardId", leaderboardId);
    f.methodInt("submitScore", [this](int score) { submitScore(score); });
    f.methodText("reportAchievement", [this](const std::string& id) { reportAchievement(id); });
}

void LeaderboardScript_New::submitScore(int score) {
    if (!testingId()) return;
    try {
        if (!fc::NativeHost::get().callBool("isLogin")) return;
        fc::GameServices::get().submitScore(leaderboardId, score);
    } catch (const std::exception& e) {
        fc::Log::warning(std::string("submitScore: ") + e.what());
    }
}

void LeaderboardScript_New::reportAchievement(const std::string& id) {
    if (!testingId()) return;
    try {
        fc::NativeHost::get().call("CallUnlockAchievements", {id});
    } catch (const std::exception& e) {
        fc::Log::warning(std::string("reportAchievement: ") + e.what());
    }
}

void LeaderboardScript_New::incrementAchievement(const std::string& id, int steps) {
    if (!testingId()) return;
    try {
        fc::NativeHost::get().call("CallUnlockIncrementalAchievements", {id, std::to_string(steps)});
    } catch (const std::exception& e) {
        fc::Log::warning(std::string("incrementAchievement: ") + e.what());
    }
}

fc::Ref<LeaderboardScript_New> LeaderboardScript_New::onEngine() {
    fc::GameObject* engine = fc::GameObject::find("Engine");
    return engine ? engine->getComponentRef<LeaderboardScript_New>() : fc::Ref<LeaderboardScript_New>{};
}
