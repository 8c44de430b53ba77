/*
 * Picks ad networks by numeric code for banners, interstitials and videos, and follows an ad from
 * request to reward. start() takes the built-in priority lists and waits; once consent is stored,
 * sceneStartStep() asks the server for its own, and each answer sets up the networks on its list.
 * Showing is a chain: a request goes to the current network, whose callback lands in
 * showAfterResponse() or showVideoAfterResponse(), which shows the ad or tries the next code. Both
 * chains share rewardedAd, which decides whether a video pays, and Net4ReqFail.
 */
#include "AdEngine.h"

#include <exception>

#include "AdConfigAnswer.h"
#include "AdsManager.h"
#include "Constants.h"
#include "RewardVideoAdCalling.h"
#include "core/PrefCodec.h"
#include "platform/ads/AdSdks.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/http/HttpRequest.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(AdEngine)

SingleInstance<AdEngine> AdEngine::_instance;
bool AdEngine::is_NET4_Configured = false;
// The outcome of a rewarded video. This class sets it and leaves the paying out to whoever reads
// it.
bool AdEngine::videoReward = false;
bool AdEngine::Net4ReqFail = false;
fc::AdEvent AdEngine::OnLoadingAd;
fc::AdEvent AdEngine::OnAdLoaded;
fc::AdEvent AdEngine::OnSorryPrompt;
fc::AdEvent AdEngine::OnInterLoadingAd;
fc::AdEvent AdEngine::OnInterAdLoaded;
std::shared_ptr<fc::net4::BannerView> AdEngine::NET4_adView;
std::string AdEngine::configServer;
int AdEngine::requestTimeoutMs = 10000;

FC_REGISTER_STATIC(AdEngine, is_NET4_Configured)
FC_REGISTER_STATIC(AdEngine, videoReward)
FC_REGISTER_STATIC(AdEngine, Net4ReqFail)
FC_REGISTER_STATIC(AdEngine, configServer)
FC_REGISTER_STATIC(AdEngine, requestTimeoutMs)

using Net3Ads::AdsManager;
using Net3Ads::BannerPos;

namespace {

template <class F>
void guarded(F&& f) {
    // Stops std::exception only; other thrown types pass through. What the step had changed before
    // the failure stays changed.
    try {
        f();
    } catch (const std::exception&) {
        // SDK failures end the step silently.
    }
}

bool contains(const std::vector<int>& list, int code) {
    for (int c : list)
        if (c == code) return true;
    return false;
}

fc::net6::Sdk& net6Sdk() { return fc::AdSdks::net6(); }

}  // namespace

// ---- creation and configuration --------------------------------------------------------------------------------

void AdEngine::awake() {
    _instance = this;
    is_starter = true;
    // Fills the fields that form() sends, so it has to run before the first request is built.
    getAndroidId();
}

void AdEngine::start() {
    // The built-in lists go in first, because a failed request leaves them in place and they are
    // then what gets set up.
    bannerPriority = BannersdkArray;
    fulladPriority = FullsdkArray;
    videoadPriority = RewardedsdkArray;
    fc::Device::setSleepTimeoutNever(true);
    // Nothing reaches the server or an ad network before the player has accepted the privacy terms.
    waitingForConsent_ = true;
    // Runs the consent check at once, so a player who accepted in an earlier session does not wait
    // for the next frame.
    update();
}

void AdEngine::sceneStartStep() {
    // Cleared first, so that update() starts the requests a single time and not on each frame
    // after consent.
    waitingForConsent_ = false;
    // Without a configured server nothing is assigned here, and TestUrl() ends at once if the
    // address is empty.
    if (!configServer.empty()) url = configServer + "/android/jsads1.aspx";
    startRoutine("TestUrl", TestUrl());
    FetchBannerDetail();
    FetchIntertetialDetail();
    FetchVideoAddDetail();
}

void AdEngine::update() {
    RewardVideoAdCalling::is_reward_btn = true;
    if (waitingForConsent_ && privacyPolicy_.get() == 1) sceneStartStep();
    // Takes unscaled time, so that a game paused through its time scale does not hold up the ad
    // networks.
    fc::AdSdks::pump(fc::Time::unscaledDeltaTime());
}

void AdEngine::onDestroy() {
    // The handlers test their Ref before using it, but they would still pile up in the signals if
    // each new AdEngine left its own behind.
    for (auto& unsubscribe : net4Unsubscribe_) unsubscribe();
    net4Unsubscribe_.clear();
    disposeNet6(interstitialAd);
    disposeNet6(rewardedVideoAd);
    // A newer AdEngine may have taken the slot already; then its registration must stay.
    if (_instance == this) _instance = nullptr;
}

void AdEngine::describe(fc::Fields& f) {
    f.field("BannersdkArray", BannersdkArray);
    f.field("FullsdkArray", FullsdkArray);
    f.field("RewardedsdkArray", RewardedsdkArray);
    f.field("appid", appid);
    f.field("storePageAddress", storePageAddress);
    f.field("net6InterstitialPlacement", net6InterstitialPlacement);
    f.field("net6RewardedPlacement", net6RewardedPlacement);
    f.field("net6BannerPlacement", net6BannerPlacement);
    f.field("appPackage", appPackage);
    f.field("appVersion", appVersion);
    f.field("productName", productName);
    f.method("fullAd", [this] { fullAd(); });
    f.method("videoAd", [this] { videoAd(); });
}

void AdEngine::getAndroidId() {
    try {
        packageName = appPackage;
        versionName = appVersion;
        language = fc::Device::systemLanguage();
        osVersion = fc::Device::operatingSystem();
        model = fc::Device::model();
        deviceId = fc::Device::uniqueIdentifier();
        appname = productName;
    } catch (const std::exception&) {
        // The fields not reached stay empty and are sent so.
    }
}

std::vector<std::pair<std::string, std::string>> AdEngine::form() const {
    return {{"id", deviceId}, {"AppId", appid},     {"appver", versionName}, {"osver", osVersion},
            {"model", model}, {"appname", appname}, {"language", language}};
}

void AdEngine::startRequest(const std::string& path, const char* routine,
                            fc::Routine (AdEngine::*answer)(std::unique_ptr<fc::HttpRequest>)) {
    fc::HttpLimits limits;
    limits.totalTimeoutMs = requestTimeoutMs;
    // Connecting may not take longer than the whole request is allowed: with a total of 5000 ms, a
    // longer connect limit comes down to 5000.
    limits.connectTimeoutMs = std::min(limits.connectTimeoutMs, long(requestTimeoutMs));
    // An empty address is a request that failed at once: the built-in list stays.
    auto request = fc::HttpRequest::postForm(configServer + path, form(), limits);
    // The coroutine takes over the request and keeps it alive across frames until the answer has
    // been read.
    startRoutine(routine, (this->*answer)(std::move(request)));
}

void AdEngine::FetchBannerDetail() {
    startRequest("/sdk/banner.aspx", "WaitForRequestBanner", &AdEngine::WaitForRequestBanner);
}
void AdEngine::FetchIntertetialDetail() {
    startRequest("/sdk/inter.aspx", "WaitForRequestIntertetial", &AdEngine::WaitForRequestIntertetial);
}
void AdEngine::FetchVideoAddDetail() {
    startRequest("/sdk/reward.aspx", "WaitForRequestVideo", &AdEngine::WaitForRequestVideo);
}

fc::Routine AdEngine::WaitForRequestBanner(std::unique_ptr<fc::HttpRequest> request) {
    while (!request->done()) co_await fc::Wait::frame();
    // A failed request keeps the current list, while a successful one replaces it even when its
    // body holds no code, which leaves it empty. Set-up follows in both cases.
    if (request->result().success) AdConfigAnswer::parseList(request->result().body, bannerPriority);
    initializebannerSdk();
}

fc::Routine AdEngine::WaitForRequestIntertetial(std::unique_ptr<fc::HttpRequest> request) {
    while (!request->done()) co_await fc::Wait::frame();
    // Fills two values: the kind, which later steers fullAd_Inter(), and the list of networks to
    // try.
    if (request->result().success)
        AdConfigAnswer::parseInterstitial(request->result().body, fulladType, fulladPriority);
    initializefulladSdk();
}

fc::Routine AdEngine::WaitForRequestVideo(std::unique_ptr<fc::HttpRequest> request) {
    while (!request->done()) co_await fc::Wait::frame();
    if (request->result().success) AdConfigAnswer::parseList(request->result().body, videoadPriority);
    initializevideoadSdk();
}

fc::Routine AdEngine::TestUrl() {
    if (url.empty()) co_return;
    auto request = fc::HttpRequest::get(url);
    while (!request->done()) co_await fc::Wait::frame();
    // The whole body has to equal the address; a trailing line break already makes this false.
    nativeAdBlank = request->result().success && request->result().body == storePageAddress;
}

void AdEngine::removeExtraBanId() { AdConfigAnswer::filter(bannerPriority, BannersdkArray); }
void AdEngine::removeExtraFullId() { AdConfigAnswer::filter(fulladPriority, FullsdkArray); }
void AdEngine::removeExtraVideoId() { AdConfigAnswer::filter(videoadPriority, RewardedsdkArray); }

void AdEngine::initializebannerSdk() {
    if (bannerPriority.empty()) {
        bannerId = 3;
        return;
    }
    removeExtraBanId();
    // Filtering can leave the list empty or shorter than the index, and bannerId then keeps its
    // earlier value.
    if (bannerPriorityIndex < int(bannerPriority.size())) bannerId = bannerPriority[bannerPriorityIndex];
    init_banner(bannerId);
}

void AdEngine::setUpFullScreenKind(std::vector<int>& list, const std::vector<int>& allowed, int& code, int index) {
    if (list.empty()) {
        code = 3;
        return;
    }
    AdConfigAnswer::filter(list, allowed);
    // One set of flags serves both full-screen kinds, so it describes the list set up last,
    // interstitial or video.
    net1 = contains(list, 1);
    net4 = contains(list, 4);
    net6 = contains(list, 6);
    net7 = contains(list, 7);
    net3 = contains(list, 3);
    // Starts up the listed networks that still need it, not just the first, so that a later code
    // in the chain can be ready when an earlier one fails.
    if (net4 && !is_NET4_Configured) ConfigureAds();
    if (net6 && !net6Sdk().isInitialized()) guarded([] { net6Sdk().initialize(); });
    if (net3) AdsManager::instance->InitializeAds();
    if (index < int(list.size())) code = list[index];
}

void AdEngine::initializefulladSdk() {
    setUpFullScreenKind(fulladPriority, FullsdkArray, fullAdId, fullAdPriorityIndex);
}

void AdEngine::initializevideoadSdk() {
    setUpFullScreenKind(videoadPriority, RewardedsdkArray, rewardAdId, videoAdPriorityIndex);
}

void AdEngine::init_banner(int code) {
    switch (code) {
        case 3:
            AdsManager::instance->InitializeAds();
            break;
        case 4:
            // The flag turns true in the network's callback and not on the call, so ConfigureAds()
            // may be entered again in the meantime.
            if (!is_NET4_Configured) ConfigureAds();
            break;
        case 6:
            if (!net6Sdk().isInitialized()) guarded([] { net6Sdk().initialize(); });
            break;
        default:
            break;
    }
}

void AdEngine::ConfigureAds() {
    auto& sdk = fc::AdSdks::net4();
    // The banner, interstitial and video set-ups can each get here before the network confirms.
    // Subscribing once keeps a single loaded ad from being handled several times.
    if (!net4HandlersAdded_) {
        net4HandlersAdded_ = true;
        // The callbacks hold a Ref and not `this`, since the network may answer after the
        // component is gone.
        auto self = ref<AdEngine>();
        // Stores each token together with a reference to its signal, so the signal has to live at
        // least until onDestroy() has run the list.
        auto add = [this](auto& signal, int token) {
            net4Unsubscribe_.push_back([&signal, token] { signal.unsubscribe(token); });
        };
        add(sdk.configurationCompleted,
            sdk.configurationCompleted.subscribe([self](const std::vector<std::string>& zones) {
                AdEngine* e = self.get();
                // An empty zone list does not count as configured, and a repeated confirmation is
                // ignored.
                if (!e || zones.empty() || is_NET4_Configured) return;
                is_NET4_Configured = true;
                // Catches up on a banner that was asked for while the network was not ready yet.
                if (e->is_banner) e->UnHide_Ads();
            }));
        add(sdk.requestSucceeded, sdk.requestSucceeded.subscribe([self](const std::shared_ptr<fc::net4::Ad>& ad) {
            if (AdEngine* e = self.get()) e->net4RequestSucceeded(ad);
        }));
        add(sdk.requestFailed, sdk.requestFailed.subscribe([self](const std::string& zone) {
            if (AdEngine* e = self.get()) e->net4RequestFailed(zone);
        }));
        add(sdk.rewardGranted,
            sdk.rewardGranted.subscribe([self](const std::string& zone, bool success, const std::string&, int) {
                if (AdEngine* e = self.get()) e->net4RewardGranted(zone, success);
            }));
        add(sdk.bannerViewLoaded,
            sdk.bannerViewLoaded.subscribe([self](const std::shared_ptr<fc::net4::BannerView>& v) {
                AdEngine* e = self.get();
                if (!e) return;
                // Views are collected here because Destroy_adview() must later destroy each of
                // them, not just the latest.
                e->arrayList.push_back(v);
                NET4_adView = v;
            }));
    }
    // Only the player's real consent goes out: no made-up user id, age, gender or place.
    fc::net4::AppOptions options;
    options.gdprRequired = true;
    options.gdprConsent = fc::Prefs::getInt("privacypolicy", 0) == 1 ? "1" : "0";
    options.allOrientations = true;
    // Comes after the subscriptions, so that an immediate answer finds its handlers in place.
    guarded([&] {
        sdk.configure(Constants::AppID, options,
                      {Constants::InterstitialZoneID, Constants::AdViewZoneID, Constants::CurrencyZoneID});
    });
}

// ---- interstitials ----------------------------------------------------------------------------------------------

bool AdEngine::network3Ready() { return AdsManager::isInitializeAds && AdsManager::instance; }

void AdEngine::fullAd() {
    OnInterLoadingAd.raise();
    fullAd_Inter();
}

void AdEngine::fullAd_Inter() {
    if (fulladPriority.empty()) return;
    // The kind comes from the end of the server's answer: after "4#6~2" the full-screen ad is a
    // video taken from the video list, and after "4#6~1" an interstitial from this one. Other
    // kinds show nothing.
    if (fulladType == 2) {
        rewardedAd = false;
        intertetialvideoAd();
    } else if (fulladType == 1) {
        showIntertetialAd();
    }
}

void AdEngine::showIntertetialAd() {
    // Marks the coming view as unpaid, so that a reward signal arriving during it grants nothing.
    rewardedAd = false;
    // Each showing starts again from the preferred network, wherever the previous chain ended.
    fullAdPriorityIndex = 0;
    fullAdId = fulladPriority[0];
    CheckRequestFullad();
}

void AdEngine::CheckRequestFullad() {
    // Only sends the request. Showing waits for the network's callback.
    switch (fullAdId) {
        case 3:
            if (network3Ready()) AdsManager::instance->LoadInterstitial();
            break;
        case 4:
            if (is_NET4_Configured) RequestFullad();
            break;
        case 6:
            if (net6Sdk().isInitialized()) LoadNet6Interstitial();
            break;
        default:
            break;  // 7 and unknown codes: nothing, the chain stops
    }
}

void AdEngine::showAfterResponse(bool show) {
    if (show) {
        OnInterAdLoaded.raise();
        switch (fullAdId) {
            case 3:
                if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
                break;
            case 6:
                ShowNet6Interstitial();
                break;
            case 4:
                if (Ad_interstitial) {
                    // The member is emptied before the ad is shown, so the same ad cannot be shown
                    // a second time.
                    auto ad = std::move(Ad_interstitial);
                    Ad_interstitial.reset();
                    guarded([&] { fc::AdSdks::net4().show(ad); });
                }
                break;
            default:
                break;
        }
        return;
    }
    // With the list 4, 6, 3, a failure of 4 moves on to 6 and a failure of 6 to 3. When 3 fails
    // too, the index is 2, the last one, and the event below ends the wait that OnInterLoadingAd
    // announced.
    if (fullAdPriorityIndex < int(fulladPriority.size()) - 1) {
        ++fullAdPriorityIndex;
        fullAdId = fulladPriority[fullAdPriorityIndex];
        if (fullAdId == 5) return;  // the server's stop mark
        CheckRequestFullad();
    } else {
        OnInterAdLoaded.raise();
    }
}

void AdEngine::RequestFullad() {
    // Cleared for each new request, or net4RequestFailed() would drop this one's failure as
    // already handled.
    Net4ReqFail = false;
    guarded([] { fc::AdSdks::net4().requestAd(Constants::InterstitialZoneID); });
}

void AdEngine::LoadNet6Interstitial() {
    auto self = ref<AdEngine>();
    guarded([&] {
        interstitialAd = net6Sdk().createInterstitial(net6InterstitialPlacement);
        // The ad stores these callbacks, so a shared pointer inside one would keep the ad alive
        // through itself. The weak one also lets onClosed see whether the member still holds this
        // ad or a later one.
        std::weak_ptr<fc::net6::Ad> weak = interstitialAd;
        interstitialAd->onLoaded = [self] {
            if (AdEngine* e = self.get()) e->showAfterResponse(true);
        };
        interstitialAd->onFailed = [self](const std::string&) {
            if (AdEngine* e = self.get()) e->showAfterResponse(false);
        };
        interstitialAd->onClosed = [self, weak] {
            AdEngine* e = self.get();
            if (e && e->interstitialAd && e->interstitialAd == weak.lock()) e->disposeNet6(e->interstitialAd);
        };
        // Loading starts last, once the callbacks are set, so that no early result is lost.
        interstitialAd->load();
    });
}

void AdEngine::ShowNet6Interstitial() {
    if (interstitialAd) guarded([&] { interstitialAd->show(); });
}

void AdEngine::disposeNet6(std::shared_ptr<fc::net6::Ad>& ad) {
    if (!ad) return;
    auto gone = std::move(ad);
    ad.reset();  // cleared first: a disposed object is never disposed again
    guarded([&] { gone->dispose(); });
}

// ---- rewarded videos --------------------------------------------------------------------------------------------

void AdEngine::videoAd() {
    try {
        // Checked before OnLoadingAd is raised: offline, the player gets the sorry prompt without
        // a loading notice that would need closing.
        if (!fc::Device::internetReachable()) {
            OnSorryPrompt.raise();
            return;
        }
        if (videoadPriority.empty()) return;
        // Marks the coming view as one that pays. The reward handlers clear it again when they
        // settle the view.
        rewardedAd = true;
        videoAdPriorityIndex = 0;
        rewardAdId = videoadPriority.at(0);
        OnLoadingAd.raise();
        CheckRequestVideoad();
    } catch (const std::exception&) {
    }
}

void AdEngine::intertetialvideoAd() {
    try {
        if (!fc::Device::internetReachable()) return;
        // Stricter than videoAd(): a list with a single code plays no video in place of an
        // interstitial.
        if (videoadPriority.size() < 2) return;
        rewardedAd = false;
        videoAdPriorityIndex = 0;
        rewardAdId = videoadPriority.at(0);
        OnLoadingAd.raise();
        CheckfulladRequestVideoad();
    } catch (const std::exception&) {
    }
}

bool AdEngine::requestVideo(bool anyCode) {
    switch (rewardAdId) {
        case 3:
            if (network3Ready()) AdsManager::instance->LoadRewarded();
            return true;
        case 4:
            if (is_NET4_Configured) RequestvideoAd();
            return true;
        case 6:
            if (net6Sdk().isInitialized()) LoadRewardedVideo();
            return true;
        default:
            return anyCode;  // 7 (empty) and unknown codes request nothing
    }
}

void AdEngine::CheckRequestVideoad() { requestVideo(true); }
void AdEngine::CheckfulladRequestVideoad() { requestVideo(false); }

void AdEngine::showVideoAfterResponse(bool show) {
    if (show) {
        OnAdLoaded.raise();
        switch (rewardAdId) {
            case 3:
                if (AdsManager::instance) AdsManager::instance->ShowRewarded();
                break;
            case 6:
                ShowRewardedVideo();
                break;
            case 4:
                if (Ad) {
                    auto ad = std::move(Ad);
                    Ad.reset();
                    guarded([&] { fc::AdSdks::net4().show(ad); });
                }
                break;
            default:
                break;
        }
        return;
    }
    // The server's answer can replace the list while a chain is running. An index of 2 against a
    // new list of two codes ends the chain here instead of reading past the end.
    if (videoAdPriorityIndex < 0 || videoAdPriorityIndex >= int(videoadPriority.size())) return;
    if (videoAdPriorityIndex < int(videoadPriority.size()) - 1) {
        ++videoAdPriorityIndex;
        rewardAdId = videoadPriority[videoAdPriorityIndex];
        CheckRequestVideoad();
    } else {
        // Every code has failed: the loading notice is ended first, then the player is told that
        // there is no video.
        OnAdLoaded.raise();
        OnSorryPrompt.raise();
    }
}

void AdEngine::RequestvideoAd() {
    Net4ReqFail = false;
    guarded([] { fc::AdSdks::net4().requestAd(Constants::CurrencyZoneID); });
}

void AdEngine::net4RequestSucceeded(const std::shared_ptr<fc::net4::Ad>& ad) {
    if (!ad) return;
    // Both kinds of ad arrive through one signal, and the zone tells which chain is waiting for
    // this one.
    if (ad->zoneId == Constants::CurrencyZoneID) {
        Ad = ad;
        showVideoAfterResponse(true);
    } else if (ad->zoneId == Constants::InterstitialZoneID) {
        Ad_interstitial = ad;
        showAfterResponse(true);
    }
}

void AdEngine::net4RequestFailed(const std::string& zone) {
    if (Net4ReqFail) return;
    if (zone == Constants::CurrencyZoneID)
        showVideoAfterResponse(false);
    else if (zone == Constants::InterstitialZoneID)
        showAfterResponse(false);
    Net4ReqFail = true;
}

void AdEngine::net4RewardGranted(const std::string& zone, bool success) {
    // Only a view the network reports as watched, in the zone that pays, earns the reward.
    if (!rewardedAd || !success || zone != Constants::CurrencyZoneID) return;
    // Cleared along with the grant, so a repeated signal for the same view does not pay twice.
    rewardedAd = false;
    videoReward = true;
}

void AdEngine::LoadRewardedVideo() {
    auto self = ref<AdEngine>();
    guarded([&] {
        rewardedVideoAd = net6Sdk().createRewardedVideo(net6RewardedPlacement);
        // Weak for the same reason as in LoadNet6Interstitial(): the callback must not keep its
        // own ad alive.
        std::weak_ptr<fc::net6::Ad> weak = rewardedVideoAd;
        rewardedVideoAd->onLoaded = [self] {
            AdEngine* e = self.get();
            if (!e) return;
            // Both marks are reset before showing, so that the end of an earlier video cannot earn
            // the reward for this one.
            e->didClosevideo = false;
            e->net6VideoCompleted = false;
            e->showVideoAfterResponse(true);
        };
        rewardedVideoAd->onFailed = [self](const std::string&) {
            if (AdEngine* e = self.get()) e->showVideoAfterResponse(false);
        };
        rewardedVideoAd->onCompleted = [self] {
            // Only notes that the video was watched. The reward is settled in
            // net6VideoDestroyed(), which also needs the mark set on closing.
            if (AdEngine* e = self.get()) e->net6VideoCompleted = true;
        };
        rewardedVideoAd->onClosed = [self, weak] {
            AdEngine* e = self.get();
            if (!e) return;
            e->didClosevideo = true;
            if (e->rewardedVideoAd && e->rewardedVideoAd == weak.lock()) e->disposeNet6(e->rewardedVideoAd);
        };
        rewardedVideoAd->onActivityDestroyed = [self] {
            if (AdEngine* e = self.get()) e->net6VideoDestroyed();
        };
        rewardedVideoAd->load();
    });
}

void AdEngine::net6VideoDestroyed() {
    // A video played in place of an interstitial has this flag off and leaves videoReward as it
    // was, and so does a second event for the same video.
    if (!rewardedAd) return;
    rewardedAd = false;
    // Closing before the end gives nothing: the video must have reported itself watched.
    videoReward = didClosevideo && net6VideoCompleted;
}

void AdEngine::ShowRewardedVideo() {
    if (rewardedVideoAd) guarded([&] { rewardedVideoAd->show(); });
}

// ---- banners -----------------------------------------------------------------------------------------------------

void AdEngine::UnHide_Ads() { showBannerOf(BannerPos::Bottom_Center, false, 2); }

// The top variant puts networks 3 and 6 at the top and network 4 where asked.
void AdEngine::UnHide_Ads(bool Top) { showBannerOf(BannerPos::Top_Center, Top, 1); }

void AdEngine::showBannerOf(BannerPos net3Position, bool net4Top, int net6Position) {
    if (bannerPriority.empty()) return;
    // Set before the readiness checks: if network 4 is not configured yet, its completion handler
    // sees the wish and shows the banner then.
    is_banner = true;
    switch (bannerId) {
        case 3:
            if (network3Ready()) AdsManager::instance->ShowBanner(net3Position);
            break;
        case 4:
            if (is_NET4_Configured) RequestBannerAd(net4Top);
            break;
        case 6:
            // Position 1 means the top, and the 2 passed by the plain UnHide_Ads() means the
            // bottom.
            LoadBanner(net6Position);
            break;
        default:
            break;  // 7 and unknown codes show nothing
    }
}

void AdEngine::Hide_Ads() {
    // Withdraws the wish as well, so that a configuration completing later does not bring the
    // banner back.
    is_banner = false;
    if (!arrayList.empty()) Destroy_adview();
    if (adView) {
        auto view = std::move(adView);
        adView.reset();  // never disposed twice
        try {
            view->dispose();
        } catch (const std::exception& e) {
            fc::Log::info(std::string("Exception ") + e.what());
        }
    }
    if (AdsManager::isInitializeAds && AdsManager::instance) AdsManager::instance->HideBanner();
}

void AdEngine::Destroy_adview() {
    while (!arrayList.empty()) {
        auto view = arrayList.front();
        // Taken off the list before it is destroyed, so a failing destroy cannot keep the loop on
        // the same view.
        arrayList.erase(arrayList.begin());
        guarded([&] { fc::AdSdks::net4().destroyView(view); });
    }
}

int AdEngine::change_bannerPriority() {
    if (bannerPriority.empty()) return bannerId;
    // Goes round without an end, unlike the full-screen chains: with 3, 4, 6 the codes follow as
    // 4, 6, 3 and then 4 again.
    if (bannerPriorityIndex < int(bannerPriority.size()) - 1)
        ++bannerPriorityIndex;
    else
        bannerPriorityIndex = 0;
    bannerId = bannerPriority[bannerPriorityIndex];
    return bannerId;
}

void AdEngine::Banner_load_failed() {
    bannerId = change_bannerPriority();
    // Only prepares the next network; the banner itself comes with a later UnHide_Ads(), which
    // network 4's completion handler also calls while is_banner is set.
    init_banner(bannerId);
}

void AdEngine::LoadBanner(int adPosition) {
    // Only one view of network 6 is kept, so the old one is disposed before its pointer is
    // overwritten.
    if (adView) {
        auto old = std::move(adView);
        adView.reset();
        guarded([&] { old->dispose(); });
    }
    auto self = ref<AdEngine>();
    guarded([&] {
        adView = net6Sdk().createBannerView(net6BannerPlacement, 50);
        currentAdViewPosition = adPosition;
        std::weak_ptr<fc::net6::BannerView> weak = adView;
        // The position is captured with the view, so a banner appears where its own call asked for
        // it even if currentAdViewPosition has changed since.
        adView->onLoaded = [weak, adPosition] {
            if (auto v = weak.lock())
                guarded([&] { v->show(adPosition == 1 ? fc::net6::Position::Top : fc::net6::Position::Bottom); });
        };
        adView->onFailed = [self, weak](const std::string&) {
            AdEngine* e = self.get();
            if (!e) return;
            // A late failure of a view already replaced must not drop the new one.
            if (e->adView == weak.lock()) e->adView.reset();
            e->Banner_load_failed();
        };
        adView->load();
    });
}

void AdEngine::RequestBannerAd(bool top) {
    // The view comes back through bannerViewLoaded, which stores it for Destroy_adview().
    guarded([&] { fc::AdSdks::net4().requestBannerView(Constants::AdViewZoneID, top); });
}
