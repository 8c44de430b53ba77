#pragma once

#include "NamedCandyDrag.h"

// A sea-food candy ("candy1", "candy2") lying on its bowl; a stocked one hides 0.05 s after a release.
class pudding_forth : public NamedCandyDrag {
    FC_COMPONENT(pudding_forth)
protected:
    float hideDelay() const override { return 0.05f; }
    std::string stockKey(const std::string& candy) const override {
        return "isCandy" + candy.substr(5) + "_count_forth";
    }
};
