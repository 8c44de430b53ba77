#pragma once

#include "platform/engine/Component.h"

// A bar whose first child stands as tall as health is of maxHealth; at 0 or below the last height stays.
class HealthScript : public fc::Component {
    FC_COMPONENT(HealthScript)
public:
    float health = 100;
    float maxHealth = 100;
    float redx = 1;

    void start() override;
    void update() override;
    void describe(fc::Fields& f) override;
};
