#pragma once

#include "platform/engine/Component.h"

// Writes the breakfast-bar shop's starting values where they are missing, so that a shop opened before the
// first-run defaults never prices a machine the player already owns.
class store_data : public fc::Component {
    FC_COMPONENT(store_data)
public:
    void awake() override;
};
