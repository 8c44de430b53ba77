#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class pizzaBase_generator_forth;

// A pizza topping source, "topping1".."topping3" of the pizza station: a tap sends its topping to the first
// plain pizza, which cannot be picked up while the topping flies.
class pizzaTopping_forth : public fc::Component {
    FC_COMPONENT(pizzaTopping_forth)
public:
    fc::Ref<pizzaBase_generator_forth> PGF;
    std::string topping1_p = "forth/pizzaTopping1", topping2_p = "forth/pizzaTopping2",
                topping3_p = "forth/pizzaTopping3";
    std::string pizza_topping1, pizza_topping2, pizza_topping3;
    fc::Ref<fc::GameObject> topingGenerated;

    void start() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void chkTopingPlace(const std::string& word, const std::string& flyingTemplate, const std::string& sprite);

private:
    fc::Routine destroy_(fc::Ref<fc::GameObject> flying, fc::Ref<fc::GameObject> pizza, std::string sprite);
};
