#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// Shows the salad bar's machines, fillings, candy bowls and plate places that the player has bought, once,
// when the play scene starts.
class hideItems_saladBar : public fc::Component {
    FC_COMPONENT(hideItems_saladBar)
public:
    std::vector<fc::Ref<fc::GameObject>> teaMachine;
    fc::Ref<fc::GameObject> hotTeaMachine;
    std::vector<fc::Ref<fc::GameObject>> stoves;
    std::vector<fc::Ref<fc::GameObject>> rotiPlate_lock;
    fc::Ref<fc::GameObject> frenchFrydata;
    std::vector<fc::Ref<fc::GameObject>> roti_toppings;
    fc::Ref<fc::GameObject> candy1_bowl, candy2_bowl, candy3_bowl;

    void start() override;
    void describe(fc::Fields& f) override;
};
