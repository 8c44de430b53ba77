#include "AdEngine.h"

#include <exception>

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(AdEngine)

SingleInstance<AdEngine> AdEngine::_instance;
bool AdEngine::videoReward = false;
fc::AdEvent AdEngine::onInterstitialLoading;

FC_REGISTER_STATIC(AdEngine, videoReward)

namespace {

template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        fc::Log::warning(std::string(what) + ": " + e.what());
    }
}

}  // namespace

void AdEngine::awake() {
    _instance = this;
    // Networks are made known now, so that hiding every banner reaches them before their first show.
    if (!bannerNetwork.empty()) fc::AdNetworks::named(bannerNetwork);
    for (auto& n : interstitialNetworks) fc::AdNetworks::named(n);
}

void AdEngine::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void AdEngine::describe(fc::Fields& f) {
    f.field("bannerNetwork", bannerNetwork);
    f.field("interstitialNetworks", interstitialNetworks);
    f.method("fullAd", [this] { fullAd(); });
}

void AdEngine::showBanner() {
    if (bannerNetwork.empty()) return;
    guarded("banner", [&] { fc::AdNetworks::named(bannerNetwork).showBanner(); });
}

void AdEngine::hideBanners() {
    for (fc::AdNetwork* n : fc::AdNetworks::all()) guarded("banner", [&] { n->hideBanner(); });
}

void AdEngine::fullAd() {
    if (interstitialNetworks.empty()) return;
    guarded("interstitial", [] { onInterstitialLoading.raise(); });
    for (auto& name : interstitialNetworks) {
        bool shown = false;
        guarded("interstitial", [&] { shown = fc::AdNetworks::named(name).showInterstitial(); });
        if (shown) return;
    }
}
