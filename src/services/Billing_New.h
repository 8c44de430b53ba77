#pragma once

#include "platform/engine/Component.h"

// The banner calls gameplay makes. Both go through the ad coordinator and never fail the caller.
class Billing_New : public fc::Component {
    FC_COMPONENT(Billing_New)
public:
    static void bannerShowAds();
    static void bannerhideAds();

    void describe(fc::Fields& f) override;
};
