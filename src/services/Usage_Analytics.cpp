/*
 * Sends named analytics events and stamps those for scenes and levels with the time since the last
 * scene load. start() publishes the instance, takes the first time stamp and subscribes to later
 * loads. The time stamp is static, so the load callback can renew it even when no component is
 * left to report.
 */
#include "Usage_Analytics.h"

#include "platform/analytics/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

FC_REGISTER_COMPONENT(Usage_Analytics)

SingleInstance<Usage_Analytics> Usage_Analytics::instance;
float Usage_Analytics::sceneLoadedAt_ = 0;

float Usage_Analytics::sinceSceneLoad() { return fc::Time::time() - sceneLoadedAt_; }

void Usage_Analytics::start() {
    instance = this;
    sceneLoadedAt_ = fc::Time::time();
    // The callback holds a ref, not this, because it can run after the component is gone; the ref
    // is then empty and the event is skipped.
    auto self = ref<Usage_Analytics>();
    fc::Engine::get().onSceneLoaded([self](const std::string& name) {
        // The stamp is renewed before the event is sent, so "time_elapsed" of a scene change
        // counts from the new load and not from the previous one.
        sceneLoadedAt_ = fc::Time::time();
        if (auto* a = self.get()) a->OnSceneLoaded(name);
    });
    fc::Analytics::gameStart();
    fc::Analytics::enablePerformanceReporting();
}

void Usage_Analytics::OnSceneLoaded(const std::string& sceneName) { Scene_Change(sceneName); }

void Usage_Analytics::Scene_Change(const std::string& name) {
    fc::Analytics::customEvent("Scene Change", {{"Scene Name", name}, {"time_elapsed", sinceSceneLoad()}});
}

void Usage_Analytics::Net3_Ads_ANDROID(const std::string& text) {
    fc::Analytics::customEvent("Net3 Ads Callback", {{"AdUnitID_ANDROID", text}});
}

void Usage_Analytics::Net3_Ads_IOS(const std::string& text) {
    fc::Analytics::customEvent("Net3 Ads Callback", {{"AdUnitID_IOS", text}});
}

void Usage_Analytics::Level_Start(int level, int mode) {
    fc::Analytics::customEvent("Level Start", {{"level", level}, {"mode", mode}, {"time_elapsed", sinceSceneLoad()}});
}

void Usage_Analytics::Level_Win(int level, int coin) {
    fc::Analytics::customEvent("Level Win", {{"level", level}, {"coin", coin}, {"time_elapsed", sinceSceneLoad()}});
}

void Usage_Analytics::Level_Failed(int level, int coin) {
    fc::Analytics::customEvent("Level Failed", {{"level", level}, {"coin", coin}, {"time_elapsed", sinceSceneLoad()}});
}
