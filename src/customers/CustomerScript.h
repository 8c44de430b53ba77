#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class cupCakeImages;
class GaamePlayController;

// A cupcake-shop customer's two request bubbles: draws each cake's ingredients into the bubble's layer
// slots and names the bubble by its layers, so that a cupcake built the same way matches it.
class CustomerScript : public fc::Component {
    FC_COMPONENT(CustomerScript)
public:
    fc::Ref<cupCakeImages> CCI;
    fc::Ref<fc::GameObject> CustomerRequest_1;
    fc::Ref<fc::GameObject> CustomerRequest_2;
    fc::Ref<GaamePlayController> GPC;

    void awake() override;
    void describe(fc::Fields& f) override;

    void CustomerOrderGenerate(const std::vector<std::string>& _order1, const std::vector<std::string>& _order2);

    // The name of six layer slots, each followed by "_": a bubble's or a cupcake's identity.
    static std::string layerName(const fc::GameObject& cake);

private:
    void drawRequest(fc::GameObject* request, const std::vector<std::string>& names);
};
