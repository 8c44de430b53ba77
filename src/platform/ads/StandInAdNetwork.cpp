/*
 * Imitates an ad network without showing anything: each call either throws, when told to fail, or
 * updates its state and logs an event.
 */
#include "StandInAdNetwork.h"

#include <stdexcept>

#include "../engine/Log.h"

namespace fc {

void StandInAdNetwork::event(const std::string& what) {
    events_.push_back(what);
    Log::info("ads: " + name_ + " " + what);
}

void StandInAdNetwork::showBanner() {
    // Thrown before any change, so a failed call leaves the banner state and the event list as
    // they were.
    if (failing_) throw std::runtime_error(name_ + ": banner failed to load");
    bannerShown_ = true;
    event("banner shown");
}

void StandInAdNetwork::hideBanner() {
    if (failing_) throw std::runtime_error(name_ + ": banner failed to hide");
    bannerShown_ = false;
    event("banner hidden");
}

bool StandInAdNetwork::showInterstitial() {
    if (failing_) throw std::runtime_error(name_ + ": interstitial failed to show");
    if (!interstitialReady_) {
        event("no interstitial ready");
        return false;
    }
    ++interstitials_;
    event("interstitial shown");
    // Shown and closed are recorded back to back, so the ad is already over when this returns
    // true.
    event("interstitial closed");
    return true;
}

}  // namespace fc
