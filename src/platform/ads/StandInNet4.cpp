/*
 * Answers an ad SDK's calls by raising events instead of calling listeners, with outcomes taken
 * from StandInAds. configure comes first, because it names the rewarded zone by which requestAd
 * and show tell rewarded ads from interstitials. Banner views are kept in a list from delivery
 * until they are destroyed, and the banner is on display while that list has entries.
 */
#include "StandInNet4.h"

#include <algorithm>

#include "StandInAds.h"

namespace fc {

namespace {
constexpr int kNet = 4;
StandInAds& ads() { return StandInAds::get(); }
}  // namespace

void StandInNet4::reset() {
    configurationCompleted.clear();
    requestSucceeded.clear();
    requestFailed.clear();
    rewardGranted.clear();
    bannerViewLoaded.clear();
    rewardedZone.clear();
    options_ = {};
    configures_ = 0;
    views_.clear();
}

void StandInNet4::configure(const std::string& appId, const net4::AppOptions& options,
                            const std::vector<std::string>& zoneIds) {
    options_ = options;
    ++configures_;
    // With fewer than three zones the earlier value stays: {"a","b","c"} sets "c", and a later
    // {"a","b"} leaves it at "c".
    if (zoneIds.size() >= 3) rewardedZone = zoneIds[2];
    ads().record("4 configure " + appId);
    const bool fails = ads().initFails(kNet);
    // Failure raises the same event with an empty zone list, so a handler has to check for that.
    ads().defer([this, zoneIds, fails] { configurationCompleted.raise(fails ? std::vector<std::string>{} : zoneIds); });
}

void StandInNet4::requestAd(const std::string& zoneId) {
    ads().record("4 request " + zoneId);
    const bool rewarded = zoneId == rewardedZone;
    const bool fails =
        ads().outcome(kNet, rewarded ? AdKind::Rewarded : AdKind::Interstitial) == StandInOutcome::FailLoad;
    ads().defer([this, zoneId, fails] {
        if (fails)
            requestFailed.raise(zoneId);
        else
            requestSucceeded.raise(std::make_shared<net4::Ad>(net4::Ad{zoneId}));
    });
}

void StandInNet4::show(const std::shared_ptr<net4::Ad>& ad) {
    if (!ad) return;
    ads().record("4 show " + ad->zoneId);
    const bool rewarded = ad->zoneId == rewardedZone;
    const auto outcome = ads().outcome(kNet, rewarded ? AdKind::Rewarded : AdKind::Interstitial);
    // No event is raised for a failed show, unlike a failed request.
    if (outcome == StandInOutcome::FailShow) return;
    const std::string zone = ad->zoneId;
    ads().openFullScreen(kNet, rewarded, outcome == StandInOutcome::Complete, {},
                         [this, zone, rewarded](bool finished) {
                             // Raised for an unfinished rewarded ad too: finished gives 50,
                             // otherwise 0. Interstitials raise nothing.
                             if (rewarded) rewardGranted.raise(zone, finished, "coins", finished ? 50 : 0);
                         });
}

void StandInNet4::requestBannerView(const std::string& zoneId, bool top) {
    ads().record("4 banner request " + zoneId);
    if (ads().outcome(kNet, AdKind::Banner) == StandInOutcome::FailLoad) return;
    auto view = std::make_shared<net4::BannerView>(net4::BannerView{zoneId, top});
    ads().defer([this, view] {
        // Listed and displayed before the event, so a handler that destroys the view at once finds
        // it here and the banner goes off again.
        views_.push_back(view);
        ads().setBanner(kNet, true, view->top);
        bannerViewLoaded.raise(view);
    });
}

void StandInNet4::destroyView(const std::shared_ptr<net4::BannerView>& view) {
    ads().record("4 banner destroy");
    std::erase(views_, view);
    // The banner is shared by the views: destroying one of two leaves it on, destroying the last
    // turns it off.
    if (views_.empty()) ads().setBanner(kNet, false);
}

}  // namespace fc
