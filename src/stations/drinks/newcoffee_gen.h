#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A second cold-drink machine for the place "beer_place1": its first tap makes one cold-drink cup; the place
// stays "filled" after that.
class newcoffee_gen : public fc::Component {
    FC_COMPONENT(newcoffee_gen)
public:
    fc::Ref<fc::GameObject> beerPlace;
    fc::Ref<fc::GameObject> cup;

    void awake() override;
    void onPointerDown() override;
};
