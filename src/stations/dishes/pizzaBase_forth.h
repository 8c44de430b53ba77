#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class pizzaBase_generator_forth;

// The raw-base source: a tap puts one raw base into the empty oven.
class pizzaBase_forth : public fc::Component {
    FC_COMPONENT(pizzaBase_forth)
public:
    fc::Ref<fc::GameObject> pizzaMachine;
    fc::Ref<pizzaBase_generator_forth> PGF;
    std::string rawPizzaBase_p = "forth/rawPizzaBase";
    fc::Ref<fc::GameObject> rawPizzaBase;

    void start() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;
};
