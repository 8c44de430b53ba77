/*
 * Keeps a topping on offer by checking in every update, with no event for its use. The object's
 * name decides which of the four slots and purchase flags it works with.
 */
#include "mainToppings_forth.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(mainToppings_forth)

void mainToppings_forth::describe(fc::Fields& f) {
    f.field("toppingImg", toppingImg);
    f.field("topping_P", topping_P);
}

void mainToppings_forth::update() {
    const std::string& name = gameObject()->name();
    if (name == "topping1")
        generate_mainToping1(toppingImg);
    else if (name == "topping2")
        generate_mainToping2(toppingImg);
    else if (name == "topping3")
        generate_mainToping3(toppingImg);
    else if (name == "topping4")
        generate_mainToping4(toppingImg);
}

void mainToppings_forth::offer(int k, const std::string& img) {
    fc::Ref<fc::GameObject>* offered[] = {&topping1, &topping2, &topping3, &topping4};
    fc::Ref<fc::GameObject>& current = *offered[k - 1];
    // While the last topping exists nothing is made. When its ref empties, the next update passes
    // this test and creates one more, if the topping is bought.
    if (current || !bought_[k - 1].get()) return;
    fc::GameObject* t = fc::Resources::instantiate(topping_P, gameObject()->position(), gameObject());
    t->setName(gameObject()->name());
    setSprite(t, img);
    current = t->ref();
}
