#pragma once

#include "core/SingleInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The loading, interstitial-loading and sorry prompts, shown and hidden by the ad coordinator's events.
// Its object lives for the whole run.
class AdLoading : public fc::Component {
    FC_COMPONENT(AdLoading)
public:
    static SingleInstance<AdLoading> instance;

    fc::Ref<fc::GameObject> LoadingPrompt;
    fc::Ref<fc::GameObject> SorryPrompt;
    fc::Ref<fc::GameObject> InterLoadingPrompt;
    bool loadingpromtenable = false;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void describe(fc::Fields& f) override;

    void EnableAdPrompt();
    void DisableAdPrompt();
    void EnableInterAdPrompt();
    void DisableInterAdPrompt();
    void EnableSorryPrompt();
    void SorryOk();

private:
    std::vector<std::function<void()>> unsubscribe_;
};
