/*
 * Answers an ad SDK's calls with results taken from StandInAds instead of a real network. Requests
 * are recorded, and the answers to initialize, load and bannerLoad are handed to StandInAds::defer
 * rather than given inside the call. Listeners are held weakly and locked on delivery, so one
 * destroyed in the meantime gets no answer. Banners keep a loaded flag that bannerShow depends on.
 */
#include "StandInNet3.h"

#include "StandInAds.h"

namespace fc {

namespace {
constexpr int kNet = 3;
StandInAds& ads() { return StandInAds::get(); }
}  // namespace

// The id alone decides the kind, case-sensitively: "Rewarded_1" is rewarded, while "rewarded_1"
// counts as an interstitial.
bool StandInNet3::isRewarded(const std::string& placementId) const {
    return placementId.find("Rewarded") != std::string::npos;
}

// Restores the defaults in place; the object keeps its address, which a deferred banner answer has
// captured.
void StandInNet3::reset() { *this = StandInNet3(); }

void StandInNet3::initialize(const std::string& gameId, bool testMode,
                             std::weak_ptr<net3::InitializationListener> listener) {
    testMode_ = testMode;
    ads().record("3 initialize " + gameId + (testMode ? " test" : ""));
    // Decided at the time of the call, so a later change of the setting does not alter an answer
    // already on its way.
    const bool fails = ads().initFails(kNet);
    ads().defer([listener, fails] {
        if (auto l = listener.lock()) {
            if (fails)
                l->OnInitializationFailed(1, "stand-in initialisation failed");
            else
                l->OnInitializationComplete();
        }
    });
}

void StandInNet3::load(const std::string& placementId, std::weak_ptr<net3::LoadListener> listener) {
    ads().record("3 load " + placementId);
    const auto kind = isRewarded(placementId) ? AdKind::Rewarded : AdKind::Interstitial;
    const bool fails = ads().outcome(kNet, kind) == StandInOutcome::FailLoad;
    ads().defer([listener, placementId, fails] {
        if (auto l = listener.lock()) {
            if (fails)
                l->OnNet3AdsFailedToLoad(placementId, 1, "no fill");
            else
                l->OnNet3AdsAdLoaded(placementId);
        }
    });
}

void StandInNet3::show(const std::string& placementId, std::weak_ptr<net3::ShowListener> listener) {
    ads().record("3 show " + placementId);
    const bool rewarded = isRewarded(placementId);
    const auto outcome = ads().outcome(kNet, rewarded ? AdKind::Rewarded : AdKind::Interstitial);
    // A failed show opens nothing and sends no start, only the deferred failure.
    if (outcome == StandInOutcome::FailShow) {
        ads().defer([listener, placementId] {
            if (auto l = listener.lock()) l->OnNet3AdsShowFailure(placementId, 1, "cannot show");
        });
        return;
    }
    // Sent directly and before the ad opens, so the listener sees the start ahead of the
    // completion.
    if (auto l = listener.lock()) l->OnNet3AdsShowStart(placementId);
    ads().openFullScreen(
        kNet, rewarded, outcome == StandInOutcome::Complete, {}, [listener, placementId, rewarded](bool finished) {
            // Only a rewarded ad can be skipped: with finished false it reports Skipped, while an
            // interstitial reports Completed either way.
            auto state = !rewarded || finished ? net3::ShowCompletion::Completed : net3::ShowCompletion::Skipped;
            if (auto l = listener.lock()) l->OnNet3AdsShowComplete(placementId, state);
        });
}

void StandInNet3::bannerLoad(const std::string& placementId, std::function<void()> loaded,
                             std::function<void(const std::string&)> error) {
    ads().record("3 banner load " + placementId);
    const bool fails = ads().outcome(kNet, AdKind::Banner) == StandInOutcome::FailLoad;
    ads().defer([this, fails, loaded = std::move(loaded), error = std::move(error)] {
        if (fails) {
            if (error) error("no banner fill");
            return;
        }
        // Set before the callback, so that a bannerShow called from inside it finds the banner
        // loaded.
        bannerLoaded_ = true;
        if (loaded) loaded();
    });
}

void StandInNet3::bannerShow(const std::string& placementId) {
    ads().record("3 banner show " + placementId);
    // The position is read here, so it has to be set before showing.
    if (bannerLoaded_) ads().setBanner(kNet, true, position_ == net3::BannerPosition::TopCenter);
}

void StandInNet3::bannerHide(bool destroy) {
    ads().record(destroy ? "3 banner destroy" : "3 banner hide");
    ads().setBanner(kNet, false);
    // A plain hide keeps the banner loaded and it can be shown again; after a destroy, bannerLoad
    // must succeed first.
    if (destroy) bannerLoaded_ = false;
}

}  // namespace fc
