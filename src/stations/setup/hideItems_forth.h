#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// Shows the sea-food restaurant's pots, foods, toppings, pizza station, second juice machine and plate and
// pizza places that the player has bought, once, when the play scene starts.
class hideItems_forth : public fc::Component {
    FC_COMPONENT(hideItems_forth)
public:
    std::vector<fc::Ref<fc::GameObject>> mainTopping, mainToppingLock;  // 4 each
    std::vector<fc::Ref<fc::GameObject>> mainFood;                      // foods 2 and 3
    std::vector<fc::Ref<fc::GameObject>> pizzaToping, pizzaTopingLock;  // 3 each
    fc::Ref<fc::GameObject> pizzalock, pizzaData;
    fc::Ref<fc::GameObject> tea2Data;
    std::vector<fc::Ref<fc::GameObject>> boilers;        // 3
    std::vector<fc::Ref<fc::GameObject>> pizzaBaseLock;  // 3
    std::vector<fc::Ref<fc::GameObject>> plateLock;      // 4

    void start() override;
    void describe(fc::Fields& f) override;

    // Count k of 1 to n hides locks 0 to k - 1 and shows the rest; any other value leaves them.
    static void placesByCount(const std::vector<fc::Ref<fc::GameObject>>& locks, int count);
};
