/*
 * Requests network 3's ads, reports the callbacks for its two placements to analytics and passes
 * load results to AdEngine. The id decides whether the interstitial or the video chain continues.
 * A completed rewarded show raises AdEngine::videoReward, which RewardVideoAdCalling polls and
 * clears.
 */
#include "Net3AdListener.h"

#include "AdEngine.h"
#include "Usage_Analytics.h"
#include "platform/ads/AdSdks.h"

namespace Net3Ads {

void Net3AdListener::report(const std::string& id, const std::string& step) {
    Usage_Analytics::instance->Net3_Ads_ANDROID(id + " " + step + " ");
}

void Net3AdListener::load(const std::string& id) {
    report(id, ":Load");
    // shared_from_this needs the listener to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    fc::AdSdks::net3().load(id, std::static_pointer_cast<fc::net3::LoadListener>(shared_from_this()));
}

void Net3AdListener::show(const std::string& id) {
    report(id, ":Show");
    fc::AdSdks::net3().show(id, std::static_pointer_cast<fc::net3::ShowListener>(shared_from_this()));
}

void Net3AdListener::routeLoad(const std::string& id, bool loaded, const char* step) {
    const std::string& first = rewardedFirst_ ? _rewardedId : _interstitialId;
    const std::string& second = rewardedFirst_ ? _interstitialId : _rewardedId;
    for (const std::string* candidate : {&first, &second}) {
        if (id != *candidate) continue;
        report(id, step);
        // Comparing addresses, not text, keeps the choice clear when both ids are equal: the
        // candidate tried first wins, as rewardedFirst_ sets it.
        if (candidate == &_interstitialId)
            AdEngine::_instance->showAfterResponse(loaded);
        else
            AdEngine::_instance->showVideoAfterResponse(loaded);
        return;
    }
}

void Net3AdListener::OnNet3AdsShowFailure(const std::string& id, int, const std::string&) {
    if (known(id)) report(id, ":OnNet3AdsShowFailure");
}

void Net3AdListener::OnNet3AdsShowStart(const std::string& id) {
    if (known(id)) report(id, ":OnNet3AdsShowStart");
}

void Net3AdListener::OnNet3AdsShowClick(const std::string& id) {
    if (known(id)) report(id, ":OnNet3AdsShowClick");
}

void Net3AdListener::OnNet3AdsShowComplete(const std::string& id, fc::net3::ShowCompletion state) {
    // A show that ended in any other state earns no reward and is not reported.
    if (state != fc::net3::ShowCompletion::Completed) return;
    if (id == _rewardedId) {
        AdEngine& ads = *AdEngine::_instance.operator->();
        if (ads.rewardedAd) {
            // Clearing the mark first means a repeated completion cannot raise the reward again
            // until rewardedAd is set anew.
            ads.rewardedAd = false;
            AdEngine::videoReward = true;
        }
        report(id, ":OnNet3AdsShowComplete");
    } else if (id == _interstitialId) {
        report(id, ":OnNet3AdsShowComplete");
    }
}

}  // namespace Net3Ads
