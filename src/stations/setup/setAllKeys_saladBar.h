#pragma once

#include "platform/engine/Component.h"

// First-run defaults of the salad bar's keys, each written only where it is missing.
class setAllKeys_saladBar : public fc::Component {
    FC_COMPONENT(setAllKeys_saladBar)
public:
    void awake() override;
};
