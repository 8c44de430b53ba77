#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace fc {
class Image;
class Label;
}  // namespace fc

// A loading prompt's bar: fills over 15 s of scaled time with a percentage, then hides its own object, so the
// prompt closes even when no event closes it.
class LoadingAd : public fc::Component {
    FC_COMPONENT(LoadingAd)
public:
    fc::Ref<fc::Image> loading;
    fc::Ref<fc::Label> PERCENTAGE;
    float startTime = 15;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(fc::Fields& f) override;

    fc::Routine loadAd();
    void Start1();
};
