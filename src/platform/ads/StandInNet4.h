#pragma once

#include <vector>

#include "Net4Sdk.h"

namespace fc {

class StandInNet4 : public net4::Sdk {
public:
    void configure(const std::string& appId, const net4::AppOptions& options,
                   const std::vector<std::string>& zoneIds) override;
    void requestAd(const std::string& zoneId) override;
    void show(const std::shared_ptr<net4::Ad>& ad) override;
    void requestBannerView(const std::string& zoneId, bool top) override;
    void destroyView(const std::shared_ptr<net4::BannerView>& view) override;

    // The zone whose ads are rewarded: the third zone configured (interstitial, banner view, currency).
    std::string rewardedZone;
    const net4::AppOptions& lastOptions() const { return options_; }
    int configureCalls() const { return configures_; }
    // A requested view counts only once its deferred answer has run.
    int liveViews() const { return int(views_.size()); }
    void reset();

private:
    net4::AppOptions options_;
    // Counts failed configurations as well.
    int configures_ = 0;
    // Shared ownership keeps a view alive here even if its requester lets go of it.
    std::vector<std::shared_ptr<net4::BannerView>> views_;
};

}  // namespace fc
