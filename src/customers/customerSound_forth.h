#pragma once

#include "customerSound.h"

// The sea-food customer's voice; it speaks in any scene.
class customerSound_forth : public customerSound {
    FC_COMPONENT(customerSound_forth)
protected:
    bool speaksHere() const override { return true; }
};
