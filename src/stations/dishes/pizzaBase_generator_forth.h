#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The pizza oven "Pizza_machine": bakes one raw base for "pizzaMakingTime_forth" ticks, holds it ready for
// "pizzaBurningTime_forth" more, then it burns. A tap on a ready base lays one pizza on every free bought
// place; a tap on a burnt one throws it out, free of charge.
class pizzaBase_generator_forth : public fc::Component {
    FC_COMPONENT(pizzaBase_generator_forth)
public:
    fc::Ref<fc::GameObject> pizza1, pizza2, pizza3;
    fc::Ref<fc::GameObject> place1, place2, place3;
    std::string pizza_P = "forth/pizza";
    int var_ = 0;
    bool isReady = false;
    bool isBurnt = false;
    std::string readyPizza, makingPizza, burntPizza;
    std::string openDustbin, closeDustbin;

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void startPizzaMaking();
    void generatePizza();

    // Place k (1 to 3) and the pizza lying on it.
    fc::Ref<fc::GameObject>& pizza(int k);
    fc::Ref<fc::GameObject>& place(int k);

private:
    fc::Routine startMakingPizza();
    fc::Routine startBurningPizza();
    fc::Routine throwInDustbin();
    fc::GameObject* rawBase() const;
    void discardRawBase();
};
