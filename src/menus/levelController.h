#pragma once

#include "platform/engine/Component.h"

// The older level chooser. The play scenes only tell it which restaurant ran last.
class levelController : public fc::Component {
    FC_COMPONENT(levelController)
public:
    static int mode_no;
};
