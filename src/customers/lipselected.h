#pragma once

#include <string>

#include "core/ObjectHelpers.h"
#include "platform/engine/Component.h"
#include "platform/engine/KeptLookup.h"

class CustomerCore;

// The cupcake-shop customer's lips by mood, on whichever body shows (seated "customer" or walking "customer2").
class lipselected : public fc::Component {
    FC_COMPONENT(lipselected)
public:
    std::string happyLips, sadLips, angryLips;

    void update() override;
    void describe(fc::Fields& f) override;

private:
    // Looked at every step; each is looked up again when the object it hangs under changes its children.
    fc::KeptComponent<CustomerCore> customer_;
    struct Body {
        explicit Body(const char* name) : body(name) {}
        fc::KeptChild body, face{"body_face"}, lips{"lips"};
        KeptSprite picture;
    };
    Body bodies_[2] = {Body("customer"), Body("customer2")};
};
