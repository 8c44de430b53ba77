#pragma once

#include "NamedCandyDrag.h"

// A salad-bar candy lying on its bowl, matched by name: served or binned (5 coins), a stocked candy
// (`puddingType` 1) takes one portion and counts towards the desserts served.
class pudding_saladBar : public NamedCandyDrag {
    FC_COMPONENT(pudding_saladBar)
protected:
    float hideDelay() const override { return 0.1f; }
    std::string stockKey(const std::string& candy) const override {
        return "isCandy" + candy.substr(5) + "_count_saladBar";
    }
};
