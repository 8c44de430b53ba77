#pragma once

#include <string>
#include <vector>

#include "AdNetwork.h"

namespace fc {

// Desktop and test stand-in for an ad network: nothing is fetched; it keeps its banner state, counts the
// interstitials it "showed" and records every event, and can be told to fail or to have nothing to show.
class StandInAdNetwork : public AdNetwork {
public:
    explicit StandInAdNetwork(std::string name) : name_(std::move(name)) {}

    const std::string& name() const override { return name_; }
    void showBanner() override;
    void hideBanner() override;
    bool showInterstitial() override;

    bool bannerShown() const { return bannerShown_; }
    int interstitialsShown() const { return interstitials_; }
    const std::vector<std::string>& events() const { return events_; }
    void setFailing(bool failing) { failing_ = failing; }
    void setInterstitialReady(bool ready) { interstitialReady_ = ready; }

private:
    void event(const std::string& what);
    std::string name_;
    std::vector<std::string> events_;
    bool bannerShown_ = false;
    int interstitials_ = 0;
    bool failing_ = false;
    bool interstitialReady_ = true;
};

}  // namespace fc
