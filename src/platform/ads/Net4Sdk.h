#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AdEvent.h"

namespace fc::net4 {

// What the game passes at configuration: the player's real consent state, nothing made up.
struct AppOptions {
    bool gdprRequired = true;
    std::string gdprConsent;  // "1" given, "0" not given
    bool allOrientations = true;
};

struct Ad {
    std::string zoneId;
};

struct BannerView {
    std::string zoneId;
    bool top = false;
};

// Network 4's SDK, zone based. Every event is raised later, on the main thread.
class Sdk {
public:
    virtual ~Sdk() = default;
    virtual void configure(const std::string& appId, const AppOptions& options,
                           const std::vector<std::string>& zoneIds) = 0;
    // Exactly one answer: requestSucceeded or requestFailed.
    virtual void requestAd(const std::string& zoneId) = 0;
    virtual void show(const std::shared_ptr<Ad>& ad) = 0;
    virtual void requestBannerView(const std::string& zoneId, bool top) = 0;
    virtual void destroyView(const std::shared_ptr<BannerView>& view) = 0;

    AdSignal<const std::vector<std::string>&> configurationCompleted;  // the zones accepted
    AdSignal<const std::shared_ptr<Ad>&> requestSucceeded;
    AdSignal<const std::string&> requestFailed;                                 // zone id
    AdSignal<const std::string&, bool, const std::string&, int> rewardGranted;  // zone, success, name, amount
    AdSignal<const std::shared_ptr<BannerView>&> bannerViewLoaded;
};

}  // namespace fc::net4
