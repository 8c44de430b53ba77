#pragma once

#include <memory>
#include <string>

#include "platform/ads/Net3Sdk.h"

namespace Net3Ads {

// What the interstitial and rewarded listeners of network 3 share: both route the answers of both placements
// to the ad coordinator's chain of that placement, and report every step to analytics.
class Net3AdListener : public fc::net3::LoadListener,
                       public fc::net3::ShowListener,
                       public std::enable_shared_from_this<Net3AdListener> {
public:
    Net3AdListener(std::string interstitialId, std::string rewardedId, bool rewardedFirst)
        : _interstitialId(std::move(interstitialId)),
          _rewardedId(std::move(rewardedId)),
          rewardedFirst_(rewardedFirst) {}

    std::string _interstitialId;
    std::string _rewardedId;

    void OnNet3AdsAdLoaded(const std::string& id) override { routeLoad(id, true, ":OnNet3AdsAdLoaded"); }
    void OnNet3AdsFailedToLoad(const std::string& id, int, const std::string&) override {
        routeLoad(id, false, ":OnNet3AdsFailedToLoad");
    }
    void OnNet3AdsShowFailure(const std::string& id, int, const std::string&) override;
    void OnNet3AdsShowStart(const std::string& id) override;
    void OnNet3AdsShowClick(const std::string& id) override;
    void OnNet3AdsShowComplete(const std::string& id, fc::net3::ShowCompletion state) override;
    void Debug_Log(const std::string&) {}

protected:
    void load(const std::string& id);
    void show(const std::string& id);
    static void report(const std::string& id, const std::string& step);

private:
    void routeLoad(const std::string& id, bool loaded, const char* step);
    bool known(const std::string& id) const { return id == _interstitialId || id == _rewardedId; }
    bool rewardedFirst_;
};

}  // namespace Net3Ads
