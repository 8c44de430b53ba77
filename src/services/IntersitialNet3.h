/*
 * Forwards loading and showing to the base class with the interstitial id; the rewarded id is only
 * handed to the base.
 */
#pragma once

#include "Net3AdListener.h"

namespace Net3Ads {

class IntersitialNet3 : public Net3AdListener {
public:
    IntersitialNet3(std::string interstitialId, std::string rewardedId)
        : Net3AdListener(std::move(interstitialId), std::move(rewardedId), false) {}
    void LoadInterstitial() { load(_interstitialId); }
    void ShowInterstitial() { show(_interstitialId); }
};

}  // namespace Net3Ads
