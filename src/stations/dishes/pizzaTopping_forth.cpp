/*
 * A tap on a bought topping source claims the first pizza still named "pizzaBase", sends a flying
 * topping to it and gives it the topped sprite 0.23 seconds later. The pizza's name is the shared
 * state: it decides which pizza is eligible and, once changed, keeps later taps off it. start()
 * has to find the oven first, since without PGF a tap changes nothing.
 */
#include "pizzaTopping_forth.h"

#include "pizzaBase_generator_forth.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(pizzaTopping_forth)

void pizzaTopping_forth::describe(fc::Fields& f) {
    f.field("topping1_p", topping1_p);
    f.field("topping2_p", topping2_p);
    f.field("topping3_p", topping3_p);
    f.field("pizza_topping1", pizza_topping1);
    f.field("pizza_topping2", pizza_topping2);
    f.field("pizza_topping3", pizza_topping3);
}

void pizzaTopping_forth::start() {
    if (fc::GameObject* oven = fc::GameObject::find("Pizza_machine"))
        PGF = oven->getComponentRef<pizzaBase_generator_forth>();
}

void pizzaTopping_forth::onPointerDown() {
    const std::string& name = gameObject()->name();
    if (name == "topping1" && prefFlag("ispizzaTop1_Bought_forth"))
        chkTopingPlace("topping1", topping1_p, pizza_topping1);
    else if (name == "topping2" && prefFlag("ispizzaTop2_Bought_forth"))
        chkTopingPlace("topping2", topping2_p, pizza_topping2);
    else if (name == "topping3" && prefFlag("ispizzaTop3_Bought_forth"))
        chkTopingPlace("topping3", topping3_p, pizza_topping3);
}

void pizzaTopping_forth::chkTopingPlace(const std::string& word, const std::string& flyingTemplate,
                                        const std::string& sprite) {
    pizzaBase_generator_forth* oven = PGF.get();
    if (!oven) return;
    for (int k = 1; k <= 3; ++k) {
        fc::GameObject* pizza = oven->pizza(k).get();
        if (!pizza || pizza->name() != "pizzaBase") continue;
        // Renamed before the flight, so a second tap within those 0.23 seconds goes on to the next
        // plain pizza. The word "topping2" makes the name "pizzaBase+topping2".
        pizza->setName("pizzaBase+" + word);
        fc::GameObject* flying = fc::Resources::instantiate(flyingTemplate, gameObject()->parent());
        flying->setPosition(pizza->position());
        setColliderOn(pizza, false);
        // The pizza's number picks the flight: a plain pizza found at k = 2 sets moveNo to 2.
        if (auto* anim = flying->getComponent<fc::Animator>()) anim->setInteger("moveNo", k);
        topingGenerated = flying->ref();
        // Refs are passed instead of pointers because either object may be gone when the routine
        // resumes.
        startRoutine("destroy_", destroy_(flying->ref(), pizza->ref(), sprite));
        return;
    }
}

fc::Routine pizzaTopping_forth::destroy_(fc::Ref<fc::GameObject> flying, fc::Ref<fc::GameObject> pizza,
                                         std::string sprite) {
    co_await fc::Wait::seconds(0.23);
    // The pizza may have been served or binned meanwhile; then only the flying topping goes.
    if (fc::GameObject* p = pizza.get()) {
        setSprite(p, sprite);
        setColliderOn(p, true);
    }
    if (flying) fc::GameObject::destroy(flying);
}
