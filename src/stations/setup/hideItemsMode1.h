#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// Shows the breakfast bar's machines, toppings, plate places and dessert bowls that the player has bought,
// once, when the play scene starts.
class hideItemsMode1 : public fc::Component {
    FC_COMPONENT(hideItemsMode1)
public:
    std::vector<fc::Ref<fc::GameObject>> toasters;         // 3
    std::vector<fc::Ref<fc::GameObject>> honeyTeaMachine;  // 3
    std::vector<fc::Ref<fc::GameObject>> lemonTeaMachine;  // 2
    fc::Ref<fc::GameObject> coldDrink;
    fc::Ref<fc::GameObject> coldrink_lock;
    std::vector<fc::Ref<fc::GameObject>> bread_toppings;   // butter, jam, salad
    std::vector<fc::Ref<fc::GameObject>> breadPlate_lock;  // 6
    fc::Ref<fc::GameObject> cupcake_bowl, gujia_bowl, corn_bowl, sandwich_bowl, cake_bowl;

    void start() override;
    void describe(fc::Fields& f) override;

    // Count 1 shows the first, 2 the first two, 3 all three; any other value leaves them as they are.
    static void machinesByCount(const std::vector<fc::Ref<fc::GameObject>>& machines, int count);
};
