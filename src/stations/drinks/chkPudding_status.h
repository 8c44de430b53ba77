#pragma once

#include <string>

#include "core/ObjectHelpers.h"
#include "platform/engine/Component.h"
#include "platform/prefs/Prefs.h"

// The sea-food candy sign: which of the two candies are in stock.
class chkPudding_status : public fc::Component {
    FC_COMPONENT(chkPudding_status)
public:
    std::string candy12_img, candy1_img, candy2_img, candy_notImg;

    void update() override;
    void describe(fc::Fields& f) override;

private:
    // Looked at every step, read again after any preference change.
    fc::KeptPrefInt candy1Count_{"isCandy1_count_forth"}, candy2Count_{"isCandy2_count_forth"};
    KeptSprite picture_;
};
