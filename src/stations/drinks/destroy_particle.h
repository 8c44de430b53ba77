#pragma once

#include <string>

#include "platform/engine/Component.h"

// A pouring drop: gone a moment after it begins, by its name.
class destroy_particle : public fc::Component {
    FC_COMPONENT(destroy_particle)
public:
    void start() override;
    // Seconds a drop of that name lives; negative for a name that stays.
    static float lifetimeOf(const std::string& name);
};
