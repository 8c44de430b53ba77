/*
 * Follows a pizza through its station: a raw base goes into the oven, bakes, is laid out on the
 * free places, gets a topping and is served or binned. A base left too long burns and must be
 * thrown out before the oven takes another. The helpers open a level with the oven bought, bake
 * one base and fill places by hand, and the tests read progress from the oven's tag, the base's
 * picture and the pizzas' names. Timing is checked by waiting to just before and just after each
 * change.
 */
#include "SeaFoodFixture.h"
#include "customers/onCashClick_forth.h"
#include "stations/dishes/pizzaBase_generator_forth.h"

namespace {

// The pizza station with the oven bought; no customers unless a test lets them in.
class PizzaOven : public SeaFood {
protected:
    // The count both buys the oven and says how many places are unlocked, so it has to be 1 or
    // more and is written before the level opens.
    void openOven(int places, bool customers = false) {
        fc::Prefs::setInt("pizza_count_forth", places);
        for (const char* t : {"ispizzaTop1_Bought_forth", "ispizzaTop2_Bought_forth", "ispizzaTop3_Bought_forth"})
            fc::Prefs::setInt(t, 1);
        open(6);
        if (!customers) fc::setActive(game->find("customerGenerator"), false);
    }
    pizzaBase_generator_forth& oven() { return game->component<pizzaBase_generator_forth>("Pizza_machine"); }
    // The picture's name is the baking state the tests wait on: pizza_raw, then pizza_base_ready,
    // then pizza_base_burnt.
    std::string base() { return picture(obj("Pizza_machine")->child("rawPizza_base")); }
    // A base in, baked until it is ready (10 s at the oven's first level).
    void bakeOne() {
        // Stops as soon as the base is ready, so waits that follow count from the start of its
        // burning run. A failed ASSERT_TRUE leaves only this helper, and the calling test carries
        // on.
        tap("pizzaData/rawPizzaSource");
        ASSERT_TRUE(waitUntil([&] { return base() == "pizza_base_ready"; }, 12));
    }
    // Place k holds a pizza nobody has taken yet.
    void takePlace(int k) {
        // Sets the place's tag and the oven's handle together, so that both agree the place is
        // taken. The name with a topping tells this pizza from a newly laid one.
        obj("pizzaPlaces/place" + std::to_string(k))->setTag("filled");
        oven().pizza(k) = fc::GameObject::create("pizzaBase+topping3")->ref();
    }
    // Counts the handles that still point to a living pizza; a destroyed one no longer counts,
    // even before its place is used again.
    int pizzasOut() {
        int n = 0;
        for (int k = 1; k <= 3; ++k) n += oven().pizza(k) ? 1 : 0;
        return n;
    }
};

// Ready falls between 9.9 and 10.1 seconds. The base is still good at 18.8 and burnt by 19.2, so
// the burning run lasts about 9 seconds.
TEST_F(PizzaOven, ABaseIsReadyAfterTheBakingTicksAndBurnsAfterTheBurningRun) {
    openOven(1);
    tap("pizzaData/rawPizzaSource");
    EXPECT_EQ(obj("Pizza_machine")->tag(), "filled");
    EXPECT_TRUE(game->active("Pizza_machine/glass_on"));
    wait(9.9);
    EXPECT_EQ(base(), "pizza_raw");
    wait(0.2);
    EXPECT_EQ(base(), "pizza_base_ready");
    EXPECT_EQ(timesPlayed("foodReady"), 1);
    wait(8.7);
    EXPECT_EQ(base(), "pizza_base_ready");
    wait(0.4);
    EXPECT_EQ(base(), "pizza_base_burnt");
    EXPECT_TRUE(oven().isBurnt);
}

// Here filled lists the places that must receive a new pizza, leaving out those already taken.
struct Batch {
    int bought;
    std::vector<int> taken;  // places holding a pizza before the take-out
    std::vector<int> filled;
};

class PizzaBatches : public PizzaOven, public ::testing::WithParamInterface<Batch> {};

// With three places bought and 1 and 3 taken, only place 2 gets a pizza. Taken places are skipped
// in the check, while places not bought must stay empty.
TEST_P(PizzaBatches, OneBaseLaysAPizzaOnEveryFreeBoughtPlace) {
    const Batch& b = GetParam();
    openOven(b.bought);
    for (int k : b.taken) takePlace(k);
    bakeOne();
    tap("Pizza_machine");
    for (int k = 1; k <= 3; ++k) {
        if (std::count(b.taken.begin(), b.taken.end(), k)) continue;
        bool expected = std::count(b.filled.begin(), b.filled.end(), k) > 0;
        fc::GameObject* pizza = oven().pizza(k).get();
        EXPECT_EQ(pizza != nullptr, expected) << "place " << k;
        if (pizza) {
            EXPECT_EQ(pizza->name(), "pizzaBase");
            EXPECT_EQ(pizza->position(), obj("pizzaPlaces/place" + std::to_string(k))->position());
        }
    }
    // When no pizza could be laid the base stays in the oven, so the oven remains filled.
    EXPECT_EQ(obj("Pizza_machine")->tag(), b.filled.empty() ? "filled" : "empty");
}

INSTANTIATE_TEST_SUITE_P(Places, PizzaBatches,
                         ::testing::Values(Batch{3, {}, {1, 2, 3}}, Batch{2, {}, {1, 2}}, Batch{1, {}, {1}},
                                           Batch{3, {1, 3}, {2}}, Batch{2, {1}, {2}}, Batch{1, {1}, {}}),
                         [](const auto& info) {
                             // Builds names such as bought3_taken13. They must differ from case to
                             // case and hold only letters, digits and underscores, as GoogleTest
                             // requires.
                             std::string n = "bought" + std::to_string(info.param.bought) + "_taken";
                             for (int k : info.param.taken) n += std::to_string(k);
                             return n;
                         });

TEST_F(PizzaOven, ATapWithNoFreePlaceKeepsTheBaseAndRestartsItsBurning) {
    openOven(1);
    takePlace(1);
    bakeOne();
    wait(5);
    tap("Pizza_machine");
    EXPECT_EQ(oven().pizza(1)->name(), "pizzaBase+topping3");
    wait(8.8);
    EXPECT_EQ(base(), "pizza_base_ready");
    wait(0.3);
    EXPECT_EQ(base(), "pizza_base_burnt");
}

// Destroying the pizza stands in for serving it. The place must count as free once its pizza is
// gone, or the second batch would find nowhere to go.
TEST_F(PizzaOven, AServedPizzasPlaceIsFreeForTheNextBatch) {
    openOven(1);
    bakeOne();
    tap("Pizza_machine");
    fc::GameObject::destroy(oven().pizza(1).get());
    game->step();
    bakeOne();
    tap("Pizza_machine");
    EXPECT_EQ(pizzasOut(), 1);
}

// The glass goes dark at the tap, but the oven is busy until the burnt base has left, somewhere
// between 0.5 and 0.7 seconds later. Neither the cash nor the bin charges may change.
TEST_F(PizzaOven, ABurntBaseIsThrownOutFreeAndTheOvenTakesANewOneOnlyOnceItIsOut) {
    openOven(1);
    onCashClick_forth::currentCashAmount = 50;
    tap("pizzaData/rawPizzaSource");
    ASSERT_TRUE(waitUntil([&] { return base() == "pizza_base_burnt"; }, 25));
    tap("Pizza_machine");
    EXPECT_FALSE(game->active("Pizza_machine/glass_on"));
    wait(0.5);
    tap("pizzaData/rawPizzaSource");  // still on its way out: refused
    EXPECT_EQ(base(), "pizza_base_burnt");
    wait(0.2);
    EXPECT_EQ(obj("Pizza_machine")->tag(), "empty");
    tap("pizzaData/rawPizzaSource");
    EXPECT_EQ(base(), "pizza_raw");
    wait(1);
    EXPECT_EQ(onCashClick_forth::currentCashAmount, 50);
    EXPECT_EQ(game->prefInt("dustbin_charges"), 0);
}

// The pizza is renamed at the tap, but its picture changes only when the topping lands. Its
// collider is off in between, which keeps it in place during the flight.
TEST_F(PizzaOven, AToppingGoesToTheFirstPlainPizzaAndHoldsItWhileItFlies) {
    openOven(3);
    bakeOne();
    tap("Pizza_machine");
    // Makes the middle pizza no longer plain, so the second topping has to skip it and go to place
    // 3.
    oven().pizza(2)->setName("pizzaBase+topping1");
    tap("pizzaToppings/topping2");
    fc::GameObject* first = oven().pizza(1).get();
    EXPECT_EQ(first->name(), "pizzaBase+topping2");
    auto* flying = game->find("pizzaToppings/pizzaTopping2");
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->getComponent<fc::Animator>()->getInteger("moveNo"), 1);
    EXPECT_FALSE(first->getComponent<fc::BoxCollider2D>()->enabled());
    wait(0.25);
    EXPECT_EQ(picture(first), "pizza_capsicum");
    EXPECT_TRUE(first->getComponent<fc::BoxCollider2D>()->enabled());
    tap("pizzaToppings/topping2");
    EXPECT_EQ(oven().pizza(3)->name(), "pizzaBase+topping2");
    tap("pizzaToppings/topping3");  // no plain pizza left
    EXPECT_EQ(game->find("pizzaToppings/pizzaTopping3"), nullptr);
}

TEST_F(PizzaOven, AToppingNotBoughtDoesNothing) {
    openOven(1);
    // Cleared after the level opened, and the topping is switched on by hand below, so the tap
    // arrives and must be refused by the key.
    fc::Prefs::setInt("ispizzaTop1_Bought_forth", 0);
    bakeOne();
    tap("Pizza_machine");
    fc::setActive(game->find("pizzaToppings/topping1"), true);
    tap("pizzaToppings/topping1");
    EXPECT_EQ(oven().pizza(1)->name(), "pizzaBase");
}

// The pizza goes while the topping is in the air. After the flight the topping must be gone too,
// without bringing a pizza back.
TEST_F(PizzaOven, AToppingInFlightToAPizzaBinnedMeanwhileLandsNowhere) {
    openOven(1);
    bakeOne();
    tap("Pizza_machine");
    tap("pizzaToppings/topping1");
    fc::GameObject::destroy(oven().pizza(1).get());
    wait(0.3);
    EXPECT_EQ(game->find("pizzaToppings/pizzaTopping1"), nullptr);
    EXPECT_EQ(pizzasOut(), 0);
}

// Passing over a customer with the same order must not serve them; only the one under the pizza at
// release counts.
TEST_F(PizzaOven, APizzaServesTheCustomerWhoseEntryItIsAndBinsForEight) {
    openOven(2, true);
    auto seated = seatedCustomers(2);
    ASSERT_EQ(seated.size(), 2u);
    orderOnly(seated[0], {"pizzaBase"});
    orderOnly(seated[1], {"pizzaBase"});
    // patience gives access to the customer's own value, so these lines set it.
    patience(seated[0]) = 79;
    patience(seated[1]) = 50;
    bakeOne();
    tap("Pizza_machine");
    fc::GameObject* pizza = oven().pizza(1).get();
    // Over the first customer, then released on the second.
    fc::Vec3 over0 = seated[0]->position(), over1 = seated[1]->position();
    over0.y -= 0.7f;
    over1.y -= 0.7f;
    holdAt(pizza, over0);
    const float first = patience(seated[0]), second = patience(seated[1]);
    moveHeldTo(over1);
    letGo();
    // The last waiting entry of its name is the one served.
    EXPECT_EQ(entries(seated[1]).back()->tag(), "ordered");
    for (fc::GameObject* e : entries(seated[0])) EXPECT_EQ(e->tag(), "order");
    EXPECT_LE(patience(seated[0]), first);
    // The serve adds more than 19 to the second customer, while the first, only passed over, gains
    // nothing.
    EXPECT_GT(patience(seated[1]), second + 19);
    EXPECT_EQ(oven().pizza(1).get(), nullptr);

    onCashClick_forth::currentCashAmount = 30;
    player->dragOnto(oven().pizza(2).get(), obj("dustBin"));
    EXPECT_EQ(chargeLabel(), "8");
    wait(1);
    EXPECT_EQ(onCashClick_forth::currentCashAmount, 22);
}

}  // namespace
