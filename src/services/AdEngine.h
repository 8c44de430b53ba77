#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/Net4Sdk.h"
#include "platform/ads/Net6Sdk.h"
#include "platform/engine/Component.h"
#include "platform/prefs/Prefs.h"

namespace fc {
class HttpRequest;
}
namespace Net3Ads {
enum class BannerPos : int;
}

// The one ad coordinator, on the persistent object "Engine". It asks the configuration server once per run
// which networks serve banners, interstitials and rewarded videos, in which order, and runs each kind as a
// waterfall over those networks. Every call is fire-and-forget; SDK failures are swallowed.
class AdEngine : public fc::Component {
    FC_COMPONENT(AdEngine)
public:
    static SingleInstance<AdEngine> _instance;
    static bool is_NET4_Configured;
    static bool videoReward;  // a rewarded video earned its reward; the reward prompt consumes it
    static bool Net4ReqFail;
    static fc::AdEvent OnLoadingAd;
    static fc::AdEvent OnAdLoaded;
    static fc::AdEvent OnSorryPrompt;
    static fc::AdEvent OnInterLoadingAd;
    static fc::AdEvent OnInterAdLoaded;
    static std::shared_ptr<fc::net4::BannerView> NET4_adView;

    // Settings of the run: the configuration server's base address (empty: no requests, the built-in lists
    // stand) and how long one of its requests may take.
    static std::string configServer;
    static int requestTimeoutMs;

    std::shared_ptr<fc::net6::BannerView> adView;
    int currentAdViewPosition = 2;
    std::shared_ptr<fc::net6::Ad> interstitialAd;
    std::shared_ptr<fc::net6::Ad> rewardedVideoAd;
    bool didClosevideo = false;
    bool net6VideoCompleted = false;
    std::vector<std::shared_ptr<fc::net4::BannerView>> arrayList;
    bool is_starter = false;
    bool is_banner = false;
    bool net1 = false, net4 = false, net6 = false, net7 = false, net3 = false;
    int bannerId = 3;
    int fullAdId = 1;
    int rewardAdId = 1;
    int fulladType = 1;
    int bannerPriorityIndex = 0, fullAdPriorityIndex = 0, videoAdPriorityIndex = 0;
    std::vector<int> bannerPriority, fulladPriority, videoadPriority;
    std::vector<int> BannersdkArray{3, 4}, FullsdkArray{3, 6, 4}, RewardedsdkArray{3, 6, 4};
    std::string packageName, versionName, language, osVersion, model, deviceId, appname, appid;
    bool is_login = false;
    bool rewardedAd = false;
    std::shared_ptr<fc::net4::Ad> Ad;
    std::shared_ptr<fc::net4::Ad> Ad_interstitial;
    std::string url;
    bool nativeAdBlank = false;

    // Product configuration, set on the scene object.
    std::string storePageAddress;
    std::string net6InterstitialPlacement = "fc_interstitial";
    std::string net6RewardedPlacement = "fc_rewarded";
    std::string net6BannerPlacement = "fc_banner";
    std::string appPackage = "com.games.apps.main";
    std::string appVersion = "1.0";
    std::string productName = "Four Counters";

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void describe(fc::Fields& f) override;

    // Configuration.
    void getAndroidId();
    void FetchBannerDetail();
    void FetchIntertetialDetail();
    void FetchVideoAddDetail();
    fc::Routine WaitForRequestBanner(std::unique_ptr<fc::HttpRequest> request);
    fc::Routine WaitForRequestIntertetial(std::unique_ptr<fc::HttpRequest> request);
    fc::Routine WaitForRequestVideo(std::unique_ptr<fc::HttpRequest> request);
    fc::Routine TestUrl();
    void initializebannerSdk();
    void initializefulladSdk();
    void initializevideoadSdk();
    void removeExtraBanId();
    void removeExtraFullId();
    void removeExtraVideoId();
    void init_banner(int code);
    void ConfigureAds();
    std::string GetVersionName() const { return versionName; }

    // Interstitials and rewarded videos.
    void fullAd();
    void fullAd_Inter();
    void showIntertetialAd();
    void intertetialvideoAd();
    void videoAd();
    void CheckRequestFullad();
    void CheckRequestVideoad();
    void CheckfulladRequestVideoad();
    void showAfterResponse(bool show);
    void showVideoAfterResponse(bool show);
    void RequestFullad();
    void RequestvideoAd();
    void LoadNet6Interstitial();
    void ShowNet6Interstitial();
    void LoadRewardedVideo();
    void ShowRewardedVideo();

    // Banners.
    void UnHide_Ads();
    void UnHide_Ads(bool Top);
    void Hide_Ads();
    void Banner_load_failed();
    int change_bannerPriority();
    void LoadBanner(int adPosition);
    void RequestBannerAd(bool top);
    void Destroy_adview();

private:
    void showBannerOf(Net3Ads::BannerPos net3Position, bool net4Top, int net6Position);
    void sceneStartStep();
    void startRequest(const std::string& path, const char* routine,
                      fc::Routine (AdEngine::*answer)(std::unique_ptr<fc::HttpRequest>));
    std::vector<std::pair<std::string, std::string>> form() const;
    void setUpFullScreenKind(std::vector<int>& list, const std::vector<int>& allowed, int& code, int index);
    bool requestVideo(bool anyCode);
    void net4RequestSucceeded(const std::shared_ptr<fc::net4::Ad>& ad);
    void net4RequestFailed(const std::string& zone);
    void net4RewardGranted(const std::string& zone, bool success);
    void net6VideoDestroyed();
    void disposeNet6(std::shared_ptr<fc::net6::Ad>& ad);
    static bool network3Ready();
    bool waitingForConsent_ = false;
    fc::KeptPrefInt privacyPolicy_{"privacypolicy", 0};  // looked at every step while consent is awaited
    bool net4HandlersAdded_ = false;
    std::vector<std::function<void()>> net4Unsubscribe_;
};
