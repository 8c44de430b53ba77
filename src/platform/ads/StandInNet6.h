#pragma once

#include "Net6Sdk.h"

namespace fc {

class StandInNet6 : public net6::Sdk {
public:
    bool isInitialized() const override { return initialized_; }
    void initialize() override;
    std::shared_ptr<net6::Ad> createInterstitial(const std::string& placementId) override;
    std::shared_ptr<net6::Ad> createRewardedVideo(const std::string& placementId) override;
    std::shared_ptr<net6::BannerView> createBannerView(const std::string& placementId, int height) override;

    int initializeCalls() const { return initializeCalls_; }
    int disposedTwice() const { return disposedTwice_; }
    // Called by the ads and banners before they throw, so the misuse is on record even if the
    // exception is caught.
    void countDoubleDispose() { ++disposedTwice_; }
    void reset() { *this = StandInNet6(); }

private:
    bool initialized_ = false;
    int initializeCalls_ = 0;
    int disposedTwice_ = 0;
};

}  // namespace fc
