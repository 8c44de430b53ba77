#pragma once

#include <string>

#include "platform/engine/Component.h"

// A pouring drop: it falls from the spout into the cup and is gone a moment after it begins, by its name.
class destroy_particle : public fc::Component {
    FC_COMPONENT(destroy_particle)
public:
    static constexpr float kFallSpeed = 0.35f;  // world units a second: spout to cup in a drop's life

    void start() override;
    void update() override;
    // Seconds a drop of that name lives; negative for a name that stays.
    static float lifetimeOf(const std::string& name);
};
