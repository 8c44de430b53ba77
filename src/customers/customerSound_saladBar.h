#pragma once

#include "customerSound.h"

// The salad-bar customer's voice; it speaks in any scene.
class customerSound_saladBar : public customerSound {
    FC_COMPONENT(customerSound_saladBar)

protected:
    bool speaksHere() const override { return true; }
};
