#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class GaamePlayController;

// The cupcake shop's ingredient catalogue, the children of "cupCakeImages" in fixed order: bases 0-2, base
// fills 3-5, creams 6-8, fruits 9-11, icings 12-14, toppings 15-17, ready desserts 18-20. A child's name
// is the ingredient's name and its sprite the ingredient's picture.
class cupCakeImages : public fc::Component {
    FC_COMPONENT(cupCakeImages)
public:
    std::vector<fc::Ref<fc::GameObject>> allChild;
    fc::Ref<GaamePlayController> GPC;
    int total_items = 0;

    void awake() override;
    void find_AllItems();
    // Draws ingredient `name` on layer `no` of the cupcake in progress.
    void changeImages(int no, const std::string& name);
    // Shows ingredient `name` on a request slot.
    void CustomerchangeImages(const std::string& name, fc::GameObject* Ordername);
};
