/*
 * Runs the quick-press check on a plate, a pizza, a juice, a candy and a topping of the sea-food
 * restaurant. The test calls the kind's lay method first, then gives the counter to
 * quick::expectHomeAndStationFree together with a callback around the again method. That method
 * first gets rid of the refused item, by the dustbin or by dropping a topping on a plate, and then
 * works the station and returns its next item. It needs the item's lift for the drag, which is why
 * this Kind differs from quick::Kind.
 */
#include <functional>
#include <ostream>
#include <tuple>

#include "QuickNextPress.h"
#include "SeaFoodFixture.h"
#include "customers/onCashClick_forth.h"
#include "stations/dishes/generate_Plates_forth.h"
#include "stations/dishes/mainFoodtaping_forth.h"
#include "stations/dishes/mainfood_making_forth.h"
#include "stations/dishes/pizzaBase_generator_forth.h"
#include "stations/dishes/topping_function_forth.h"
#include "stations/drinks/coffee_tea_generate_forth.h"
#include "stations/drinks/puddingGenerator_forth.h"

namespace {

// Declared ahead because Kind holds pointers to members of this class before the class is defined.
class QuickSeaFood;

// One drag kind of the sea-food restaurant: what it lays out, and how the refused item leaves (the dustbin,
// or for a topping a plate) so that its station gives the next one.
struct Kind {
    const char* name;
    quick::Counter (QuickSeaFood::*lay)();
    // Takes the refused item and the lift it is dragged with, and returns the station's next item,
    // or null if there is none.
    fc::GameObject* (QuickSeaFood::*again)(fc::GameObject* first, float lift);
};
// GoogleTest finds this by argument type and prints the kind's name instead of its raw bytes.
inline void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

class QuickSeaFood : public SeaFood, public ::testing::WithParamInterface<std::tuple<Kind, int>> {
public:
    quick::Counter plated() {
        // Plates come before the food, so that the cooked food has somewhere to go when it is
        // tapped.
        tap("plateStack");
        tap("plateStack");
        player->tap(readyFood(1));
        wait(0.1);
        return {plate(1)->ref(), 0.7f, plate(2)->ref(), 0.7f, refusing()};
    }
    quick::Counter pizza() {
        // Two steps: bakeOne() waits until the base is ready in the oven, and the tap then gives
        // pizza 1.
        bakeOne();
        tap("Pizza_machine");
        return {oven().pizza(1), 0.7f, candy(1)->ref(), 1.0f, refusing()};
    }
    quick::Counter juice() {
        // Both machines run side by side, so one wait of 4.1 seconds does for the two cups.
        tap("teaGenerator/tea_place1");
        tap("teaGenerator/tea_place2");
        wait(4.1);
        return {cup(1)->ref(), 0.7f, cup(2)->ref(), 0.7f, refusing()};
    }
    quick::Counter candies() { return {candy(1)->ref(), 1.0f, candy(2)->ref(), 1.0f, refusing()}; }
    quick::Counter topping() {
        // toppingAgain() needs this plate as well: it drops the refused topping on plate 1.
        tap("plateStack");
        // Plates lie just above the toppings: the next topping moves along their row instead.
        return {offeredTopping(1)->ref(), 0.3f, offeredTopping(2)->ref(), 0.3f, refusing(), {40, 30, 0}};
    }

    fc::GameObject* platedAgain(fc::GameObject* first, float lift) {
        // The bin comes first: slot 1 has to be free before the stack is tapped, since plate(1) is
        // what is returned.
        quick::bin(*game, first, lift);
        tap("plateStack");
        return plate(1);
    }
    fc::GameObject* pizzaAgain(fc::GameObject* first, float lift) {
        quick::bin(*game, first, lift);
        bakeOne();
        tap("Pizza_machine");
        return oven().pizza(1).get();
    }
    fc::GameObject* juiceAgain(fc::GameObject* first, float lift) {
        quick::bin(*game, first, lift);
        wait(0.3);
        tap("teaGenerator/tea_place1");
        return cup(1);
    }
    fc::GameObject* candiesAgain(fc::GameObject* first, float lift) {
        quick::bin(*game, first, lift);
        wait(0.2);
        return candy(1);
    }
    // A topping goes nowhere but onto a plate; its source then offers the next one.
    fc::GameObject* toppingAgain(fc::GameObject* first, float lift) {
        fc::Vec3 from = fc::Camera::worldToScreen(first->position());
        // The drag is played by hand, with a frame after the press and another after the slide, so
        // that the game sees the finger go down and arrive before it lets go.
        fc::Input::press(from.x, from.y);
        game->step();
        quick::slide(*game, from, quick::fingerOver(*plate(1), lift));
        game->step();
        letGo();
        wait(0.2);
        return offeredTopping(1);
    }

protected:
    void SetUp() override {
        buyEverythingInSeaFood(4, 5);
        open(23);
        onCashClick_forth::currentCashAmount = 100;
    }
    fc::GameObject* plate(int k) { return generate_Plates_forth::plate(k).get(); }
    fc::GameObject* readyFood(int n) {
        tap("seaFoods/food" + std::to_string(n));
        fc::GameObject* f = nullptr;
        // The tap does not tell where the food went, so places 1 to 3 are searched and the first
        // hit is kept; with no hit the result is null and nothing is waited for.
        for (int p = 1; p <= 3 && !f; ++p) f = mainFoodtaping_forth::foodIn(n, p).get();
        if (f) waitUntil([&] { return f->getComponent<mainfood_making_forth>()->isReady; }, 12);
        return f;
    }
    pizzaBase_generator_forth& oven() { return game->component<pizzaBase_generator_forth>("Pizza_machine"); }
    void bakeOne() {
        tap("pizzaData/rawPizzaSource");
        // ASSERT_TRUE can stand here because the function returns void; a failure leaves bakeOne()
        // only, not its caller.
        ASSERT_TRUE(
            waitUntil([&] { return picture(obj("Pizza_machine")->child("rawPizza_base")) == "pizza_base_ready"; }, 12));
    }
    fc::GameObject* cup(int machine) {
        return game->component<coffee_tea_generate_forth>("teaGenerator/tea_place" + std::to_string(machine)).cup.get();
    }
    fc::GameObject* candy(int k) {
        auto& bowl = game->component<puddingGenerator_forth>("candy" + std::to_string(k) + "_Bowl");
        // The component type has a field for either candy, so the field must follow the bowl: bowl
        // 2 is read through candy2.
        return (k == 1 ? bowl.candy1 : bowl.candy2).get();
    }
    fc::GameObject* offeredTopping(int k) {
        // A topping marked as destroyed can still be listed among the children and must not pass
        // for the next one.
        for (fc::GameObject* c : obj("seaFoodToppings/topping" + std::to_string(k))->children())
            if (c->getComponent<topping_function_forth>() && !c->isDestroyed()) return c;
        return nullptr;
    }
    // The first seated customer, wanting none of the items of the test.
    fc::Ref<fc::GameObject> refusing() {
        auto seated = seatedCustomers(1);
        // EXPECT instead of ASSERT, which cannot be used in a function that returns a value; the
        // empty case returns an empty Ref below.
        EXPECT_EQ(seated.size(), 1u);
        if (seated.empty()) return {};
        orderOnly(seated[0], {"nothing"});
        patience(seated[0]) = 90;
        return seated[0]->ref();
    }
};

// Whatever is pressed next and however soon, a dish, juice, candy or topping that no customer takes is back at
// its place, nothing was served, and its station gives the next one once it has gone.
TEST_P(QuickSeaFood, ARefusedItemGoesHomeWhateverIsPressedNext) {
    const auto& [kind, gap] = GetParam();
    // The counter is kept in a local because the callback below reads its itemLift.
    const quick::Counter c = (this->*kind.lay)();
    quick::expectHomeAndStationFree(*game, c, gap,
                                    [&](fc::GameObject* first) { return (this->*kind.again)(first, c.itemLift); });
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuickSeaFood,
    ::testing::Combine(::testing::Values(Kind{"plate", &QuickSeaFood::plated, &QuickSeaFood::platedAgain},
                                         Kind{"pizza", &QuickSeaFood::pizza, &QuickSeaFood::pizzaAgain},
                                         Kind{"juice", &QuickSeaFood::juice, &QuickSeaFood::juiceAgain},
                                         Kind{"candy", &QuickSeaFood::candies, &QuickSeaFood::candiesAgain},
                                         Kind{"topping", &QuickSeaFood::topping, &QuickSeaFood::toppingAgain}),
                       ::testing::ValuesIn(quick::kGaps)),
    [](const auto& info) { return quick::caseName(info); });

}  // namespace
