#pragma once

#include "platform/engine/Component.h"

// The banner calls screens make. Both go through the ad coordinator and never fail the caller. A scene that
// holds a Billing_New object starts without a banner.
class Billing_New : public fc::Component {
    FC_COMPONENT(Billing_New)
public:
    static void bannerShowAds();
    static void bannerhideAds();

    void start() override { bannerhideAds(); }
    void describe(fc::Fields& f) override;
};
