/*
 * Loads and shows the rewarded placement through the shared listener; the true argument makes the
 * rewarded id match first.
 */
#pragma once

#include "Net3AdListener.h"

namespace Net3Ads {

class RewardNet3 : public Net3AdListener {
public:
    RewardNet3(std::string interstitialId, std::string rewardedId)
        : Net3AdListener(std::move(interstitialId), std::move(rewardedId), true) {}
    void LoadRewarded() { load(_rewardedId); }
    void ShowRewarded() { show(_rewardedId); }
};

}  // namespace Net3Ads
