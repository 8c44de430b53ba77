#pragma once

#include "platform/engine/Component.h"

// First-run defaults of the sea-food restaurant's keys, each written only where it is missing.
class setAllKets_forth : public fc::Component {
    FC_COMPONENT(setAllKets_forth)
public:
    void awake() override;
};
