#pragma once

#include <string>

#include "platform/engine/Component.h"

// The cupcake-shop customer's lips by mood, on whichever body shows (seated "customer" or walking "customer2").
class lipselected : public fc::Component {
    FC_COMPONENT(lipselected)
public:
    std::string happyLips, sadLips, angryLips;

    void update() override;
    void describe(fc::Fields& f) override;
};
