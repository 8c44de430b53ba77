/*
 * Runs network 3 behind the ad coordinator: SDK start-up, one banner with two possible positions,
 * and full-screen ads passed to two listener objects. A banner call made before the SDK has
 * reported completion only requests initialization and returns, so the banner must be asked for
 * again later. Banner errors go back to the coordinator through Banner_load_failed.
 */
#include "AdsManager.h"

#include "AdEngine.h"
#include "IntersitialNet3.h"
#include "RewardNet3.h"
#include "platform/ads/AdSdks.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

namespace Net3Ads {

FC_REGISTER_COMPONENT(AdsManager)

SingleInstance<AdsManager> AdsManager::instance;
bool AdsManager::isInitializeAds = false;

}  // namespace Net3Ads

using Net3Ads::AdsManager;
FC_REGISTER_STATIC(AdsManager, isInitializeAds)

namespace Net3Ads {

namespace {
fc::net3::Sdk& sdk() { return fc::AdSdks::net3(); }
}  // namespace

#ifdef NDEBUG
AdsManager::AdsManager() : _testMode(false) {}
#else
AdsManager::AdsManager() : _testMode(true) {}
#endif

void AdsManager::describe(fc::Fields& f) {
    f.field("_androidGameId", _androidGameId);
    f.field("_iOsGameId", _iOsGameId);
}

std::shared_ptr<fc::net3::InitializationListener> AdsManager::self() {
    // shared_from_this needs a shared owner, so this cannot be called from the constructor.
    return std::static_pointer_cast<AdsManager>(shared_from_this());
}

void AdsManager::awake() {
    if (!instance) instance = this;
    // The desktop is not an iPhone: the Android placements.
    _bannerId = _androidBannerUnitId;
    _interstitialId = _androidInterUnitId;
    _rewardedId = _androidRewardUnitId;
    // Built after the ids above are set, because both constructors take them. The four full-screen
    // calls at the end go through these pointers, so awake must run first.
    intersitialNet3 = std::make_shared<IntersitialNet3>(_interstitialId, _rewardedId);
    rewardNet3 = std::make_shared<RewardNet3>(_interstitialId, _rewardedId);
}

void AdsManager::onDestroy() {
    // Only the registered component clears the slot; destroying another one leaves it alone.
    if (instance == this) instance = nullptr;
}

void AdsManager::InitializeAds() {
    if (isInitializeAds) return;
    _gameId = _androidGameId;
    sdk().initialize(_gameId, _testMode, self());
}

void AdsManager::OnInitializationComplete() { isInitializeAds = true; }

// The flag stays false, so the next ShowBanner requests initialization again.
void AdsManager::OnInitializationFailed(int, const std::string&) {}

void AdsManager::ShowBanner(BannerPos pos) {
    if (!isInitializeAds) {
        InitializeAds();
        return;
    }
    // banner_pos starts at Bottom_Center, so a first request for the bottom takes this branch,
    // while a first request for the top stores the new position and loads again.
    if (pos == banner_pos) {
        if (sdk().bannerIsLoaded())
            sdk().bannerShow(_bannerId);
        else
            LoadBanner();
        return;
    }
    banner_pos = pos;
    if (sdk().bannerIsLoaded()) sdk().bannerHide(true);
    LoadBanner();
}

void AdsManager::LoadBanner() {
    // The position goes to the SDK before the load, since the load call itself carries only the
    // unit id and callbacks.
    SetBannerPosition(banner_pos);
    // The callbacks hold a weak pointer, so they neither keep the component alive nor touch it
    // once it is gone.
    auto weak = std::weak_ptr<AdsManager>(std::static_pointer_cast<AdsManager>(shared_from_this()));
    sdk().bannerLoad(
        _bannerId,
        [weak] {
            if (auto m = weak.lock()) m->OnBannerLoaded();
        },
        [weak](const std::string& message) {
            if (auto m = weak.lock()) m->OnBannerError(message);
        });
}

void AdsManager::SetBannerPosition(BannerPos pos) {
    if (pos == BannerPos::Top_Center) _bannerPosition = fc::net3::BannerPosition::TopCenter;
    if (pos == BannerPos::Bottom_Center) _bannerPosition = fc::net3::BannerPosition::BottomCenter;
    sdk().bannerSetPosition(_bannerPosition);
}

void AdsManager::OnBannerError(const std::string&) { AdEngine::_instance->Banner_load_failed(); }

void AdsManager::HideBanner() {
    if (sdk().bannerIsLoaded()) sdk().bannerHide(false);
}

void AdsManager::LoadInterstitial() { intersitialNet3->LoadInterstitial(); }
void AdsManager::ShowInterstitial() { intersitialNet3->ShowInterstitial(); }
void AdsManager::LoadRewarded() { rewardNet3->LoadRewarded(); }
void AdsManager::ShowRewarded() { rewardNet3->ShowRewarded(); }

}  // namespace Net3Ads
