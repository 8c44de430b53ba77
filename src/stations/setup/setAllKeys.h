#pragma once

#include "platform/engine/Component.h"

// First-run defaults of the cupcake shop's keys, each written only where it is missing.
class setAllKeys : public fc::Component {
    FC_COMPONENT(setAllKeys)
public:
    void awake() override;
};
