#pragma once

#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/ads/AdEvent.h"
#include "platform/engine/Component.h"

// The one ad coordinator, on the persistent object "Engine". Which networks serve banners and
// interstitials is configuration; with none configured the calls do nothing.
class AdEngine : public fc::Component {
    FC_COMPONENT(AdEngine)
public:
    static SingleInstance<AdEngine> _instance;
    // A rewarded video has paid out; its reader clears it.
    static bool videoReward;
    // Raised by fullAd just before an interstitial is asked for.
    static fc::AdEvent onInterstitialLoading;

    std::string bannerNetwork;                      // empty: no banner
    std::vector<std::string> interstitialNetworks;  // tried in this order

    void awake() override;
    void onDestroy() override;
    void describe(fc::Fields& f) override;

    void showBanner();
    // Every network's banner, configured or not.
    void hideBanners();
    // One interstitial, from the first configured network that has one.
    void fullAd();
};
