#pragma once

#include "platform/prefs/Prefs.h"
#include "services/Billing_New.h"
#include "support/GameHarness.h"

// Ads run once the privacy terms are accepted, as they are for every player past the start-up scene. The run's
// first banner request of network 3 only loads its banner, so one show and hide here lets a scene's own
// requests show it at once.
inline void acceptPrivacyAndWarmUpAds(GameHarness& h) {
    fc::Prefs::setInt("privacypolicy", 1);
    h.step(3);
    Billing_New::bannerShowAds();
    h.step(2);
    Billing_New::bannerhideAds();
}
