#pragma once

#include <string>

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"

// Custom analytics events: every scene load after this component's own, and each step of network 3's adapter.
class Usage_Analytics : public fc::Component {
    FC_COMPONENT(Usage_Analytics)
public:
    static SingleInstance<Usage_Analytics> instance;

    void start() override;
    void OnSceneLoaded(const std::string& sceneName);
    void Scene_Change(const std::string& name);
    void Net3_Ads_ANDROID(const std::string& text);
    void Net3_Ads_IOS(const std::string& text);
    void Level_Start(int level, int mode);
    void Level_Win(int level, int coin);
    void Level_Failed(int level, int coin);

private:
    static float sinceSceneLoad();
    static float sceneLoadedAt_;
};
