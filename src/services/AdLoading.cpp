/*
 * Switches three prompt objects on and off in answer to five static events of the ad coordinator.
 * Handlers are subscribed in onEnable and dropped in onDisable, so a disabled component no longer
 * reacts to the events.
 */
#include "AdLoading.h"

#include "AdEngine.h"
#include "platform/engine/Device.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(AdLoading)

SingleInstance<AdLoading> AdLoading::instance;

using fc::setActive;

void AdLoading::describe(fc::Fields& f) {
    f.field("LoadingPrompt", LoadingPrompt);
    f.field("SorryPrompt", SorryPrompt);
    f.field("InterLoadingPrompt", InterLoadingPrompt);
    f.method("SorryOk", [this] { SorryOk(); });
}

void AdLoading::start() {
    fc::GameObject::dontDestroyOnLoad(gameObject());
    if (!instance) instance = this;
}

void AdLoading::onEnable() {
    auto self = ref<AdLoading>();
    // Each handler looks the component up through its reference when the event fires, so an event
    // that finds the component gone does nothing.
    auto on = [&](fc::AdEvent& event, void (AdLoading::*handler)()) {
        int token = event.subscribe([self, handler] {
            if (auto* a = self.get()) (a->*handler)();
        });
        // Capturing the event by reference holds up because the events passed below are statics of
        // AdEngine.
        unsubscribe_.push_back([&event, token] { event.unsubscribe(token); });
    };
    on(AdEngine::OnLoadingAd, &AdLoading::EnableAdPrompt);
    on(AdEngine::OnAdLoaded, &AdLoading::DisableAdPrompt);
    on(AdEngine::OnSorryPrompt, &AdLoading::EnableSorryPrompt);
    on(AdEngine::OnInterLoadingAd, &AdLoading::EnableInterAdPrompt);
    on(AdEngine::OnInterAdLoaded, &AdLoading::DisableInterAdPrompt);
}

void AdLoading::onDisable() {
    for (auto& u : unsubscribe_) u();
    unsubscribe_.clear();
}

void AdLoading::EnableAdPrompt() {
    setActive(LoadingPrompt, true);
    loadingpromtenable = true;
}

void AdLoading::DisableAdPrompt() {
    setActive(LoadingPrompt, false);
    loadingpromtenable = false;
}

void AdLoading::EnableInterAdPrompt() {
    // Offline the prompt is not raised. Hiding has no such condition, so a prompt already up still
    // goes away after the connection drops.
    if (fc::Device::internetReachable()) setActive(InterLoadingPrompt, true);
}

void AdLoading::DisableInterAdPrompt() { setActive(InterLoadingPrompt, false); }

void AdLoading::EnableSorryPrompt() { setActive(SorryPrompt, true); }

void AdLoading::SorryOk() { setActive(SorryPrompt, false); }
