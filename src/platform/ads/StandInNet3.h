#pragma once

#include "Net3Sdk.h"

namespace fc {

class StandInNet3 : public net3::Sdk {
public:
    void initialize(const std::string& gameId, bool testMode,
                    std::weak_ptr<net3::InitializationListener> listener) override;
    void load(const std::string& placementId, std::weak_ptr<net3::LoadListener> listener) override;
    void show(const std::string& placementId, std::weak_ptr<net3::ShowListener> listener) override;
    // Only stores the value; a banner already on screen is not moved until the next bannerShow.
    void bannerSetPosition(net3::BannerPosition position) override { position_ = position; }
    void bannerLoad(const std::string& placementId, std::function<void()> loaded,
                    std::function<void(const std::string&)> error) override;
    bool bannerIsLoaded() const override { return bannerLoaded_; }
    void bannerShow(const std::string& placementId) override;
    void bannerHide(bool destroy) override;

    bool lastTestMode() const { return testMode_; }
    net3::BannerPosition bannerPosition() const { return position_; }
    void reset();

private:
    bool isRewarded(const std::string& placementId) const;
    net3::BannerPosition position_ = net3::BannerPosition::BottomCenter;
    // True from a successful bannerLoad answer until bannerHide(true) or reset.
    bool bannerLoaded_ = false;
    bool testMode_ = false;
};

}  // namespace fc
