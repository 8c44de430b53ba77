/*
 * Declares the network 3 adapter and the two banner positions its callers choose from. The
 * component is also the SDK's initialization listener: its completion callback sets the static
 * flag that ShowBanner checks before touching the banner. In awake the Android unit ids are copied
 * into the working ids, which the banner calls and both full-screen listeners use.
 */
#pragma once

#include <memory>
#include <string>

#include "core/SingleInstance.h"
#include "platform/ads/Net3Sdk.h"
#include "platform/engine/Component.h"

namespace Net3Ads {

// Declarations are enough here because the class holds these two only through shared_ptr; code
// that calls them needs their own headers.
class IntersitialNet3;
class RewardNet3;

enum class BannerPos : int { Top_Center = 0, Bottom_Center = 1 };

// Network 3's adapter: starts its SDK, runs its banner and hands full-screen requests to two listeners that
// route every answer to the ad coordinator and report it to analytics.
class AdsManager : public fc::Component, public fc::net3::InitializationListener {
    FC_COMPONENT(AdsManager)
public:
    AdsManager();
    static SingleInstance<AdsManager> instance;
    // Shared by all instances, so a component created later does not initialize the SDK again
    // while this is true.
    static bool isInitializeAds;

    std::string _androidGameId = "4300917";
    std::string _iOsGameId = "4300916";
    bool _testMode;  // on in debug builds
    std::string _gameId;
    std::string _androidBannerUnitId = "Banner_Android", _iOsBannerUnitId = "Banner_iOS";
    std::string _androidInterUnitId = "Interstitial_Android", _iOsInterUnitId = "Interstitial_iOS";
    std::string _androidRewardUnitId = "Rewarded_Android", _iOsRewardUnitId = "Rewarded_iOS";
    fc::net3::BannerPosition _bannerPosition = fc::net3::BannerPosition::BottomCenter;
    // The position last requested; SetBannerPosition translates it into _bannerPosition for the
    // SDK.
    BannerPos banner_pos = BannerPos::Bottom_Center;
    std::string _rewardedId, _interstitialId, _bannerId;
    std::shared_ptr<IntersitialNet3> intersitialNet3;
    std::shared_ptr<RewardNet3> rewardNet3;

    void awake() override;
    void onDestroy() override;
    void describe(fc::Fields& f) override;

    void InitializeAds();
    void ShowBanner(BannerPos pos);
    void HideBanner();
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadRewarded();
    void ShowRewarded();
    void OnInitializationComplete() override;
    void OnInitializationFailed(int error, const std::string& message) override;
    void LoadBanner();
    void SetBannerPosition(BannerPos pos);
    void OnBannerLoaded() {}
    void OnBannerError(const std::string& message);

private:
    std::shared_ptr<fc::net3::InitializationListener> self();
};

}  // namespace Net3Ads
