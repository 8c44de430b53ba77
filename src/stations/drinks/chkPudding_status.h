#pragma once

#include <string>

#include "platform/engine/Component.h"

// The sea-food candy sign: which of the two candies are in stock.
class chkPudding_status : public fc::Component {
    FC_COMPONENT(chkPudding_status)
public:
    std::string candy12_img, candy1_img, candy2_img, candy_notImg;

    void update() override;
    void describe(fc::Fields& f) override;
};
