#pragma once

#include "platform/engine/Component.h"

// A click pulse that swells its object slightly and sets it back to the plain scale (1, 1, 1).
class scale_in : public fc::Component {
    FC_COMPONENT(scale_in)
public:
    void awake() override;
    void describe(fc::Fields& f) override;

    void OnBtnClick();
    fc::Routine scaleInOut();
};
