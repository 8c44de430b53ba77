/*
 * Forwards the screens' banner calls to the ad coordinator and exposes both by name, so scene
 * objects can trigger them.
 */
#include "Billing_New.h"

#include "AdEngine.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(Billing_New)

void Billing_New::bannerShowAds() { AdEngine::_instance->UnHide_Ads(); }

void Billing_New::bannerhideAds() { AdEngine::_instance->Hide_Ads(); }

void Billing_New::describe(fc::Fields& f) {
    f.method("bannerShowAds", [] { bannerShowAds(); });
    f.method("bannerhideAds", [] { bannerhideAds(); });
}
