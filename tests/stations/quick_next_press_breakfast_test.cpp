/*
 * Lays out six kinds of breakfast item that no customer will take and runs the shared quick-press
 * check on each at the gaps in quick::kGaps. A kind pairs a method that sets up the counter with
 * one that gets the station's next item; juice has no second method. The counter method returns
 * the dragged item, the item pressed next and a customer whose order matches neither. SetUp has to
 * buy the items and set the drink timers before a station is tapped.
 */
#include <tuple>

#include "BreakfastBarFixture.h"
#include "QuickNextPress.h"
#include "platform/engine/Resources.h"
#include "stations/dishes/generate_breadPlates.h"
#include "stations/drinks/drinks.h"
#include "stations/drinks/puddingGenerator.h"
#include "support/BreakfastPurchases.h"

namespace {

// Declared ahead because Kind holds pointers to members of this class and is itself part of the
// class's base.
class QuickBreakfast;

using Kind = quick::Kind<QuickBreakfast>;

class QuickBreakfast : public BreakfastBar, public ::testing::WithParamInterface<std::tuple<Kind, int>> {
public:
    // Braced values are evaluated left to right, so both cups are ready before refusing() sets the
    // customer's patience.
    quick::Counter tea() { return {cup("tea_place1"), 0.7f, cup("coffee_place1"), 0.7f, refusing()}; }
    quick::Counter coffee() { return {cup("coffee_place1"), 0.7f, cup("tea_place1"), 0.7f, refusing()}; }
    quick::Counter coldDrink() { return {cup("beer_place1"), 0.7f, cup("coffee_place1"), 0.7f, refusing()}; }
    quick::Counter toast() {
        // Two taps fill plates 1 and 2; the toast tag and picture are then set by hand, so nothing
        // has to be cooked.
        tap("bread_plateGenerator");
        tap("bread_plateGenerator");
        wait(0.3);
        for (int k : {1, 2}) {
            plate(k)->setTag("order+toast");
            game->component<fc::SpriteRenderer>(plate(k)->path()).sprite = "plate_toast";
        }
        return {plate(1)->ref(), 0.7f, plate(2)->ref(), 0.7f, refusing()};
    }
    quick::Counter dessert() {
        return {dessertOn("gujia_bowl")->ref(), 1.0f, dessertOn("cupcake_bowl")->ref(), 1.0f, refusing()};
    }
    quick::Counter juice() {
        fc::GameObject* j = fc::Resources::instantiate("breakFast_special/juice", fc::Vec3{3, -2.2f});
        wait(6.1);
        return {j->ref(), 0.7f, cup("tea_place1"), 0.7f, refusing()};
    }

    fc::GameObject* teaAgain() { return cupAgain("tea_place1"); }
    fc::GameObject* coffeeAgain() { return cupAgain("coffee_place1"); }
    fc::GameObject* coldDrinkAgain() { return cupAgain("beer_place1"); }
    fc::GameObject* toastAgain() {
        tap("bread_plateGenerator");
        wait(0.3);
        return plate(1);
    }
    fc::GameObject* dessertAgain() {
        wait(0.2);
        return dessertOn("gujia_bowl");
    }

protected:
    void SetUp() override {
        buyEverythingInBreakfastBar();
        open(3);
        // cup() gives a drink only 3 seconds to become ready, so these timers go to zero.
        for (const char* k : {"tea_timer", "coffee_timer", "beer_timer"}) fc::Prefs::setInt(k, 0);
        for (const char* k : {"tea_destroyTimer", "coffee_destroyTimer", "beer_destroyTimer"}) fc::Prefs::setInt(k, 50);
    }

    static fc::GameObject* plate(int k) { return generate_breadPlates::omlatePlate(k).get(); }
    fc::GameObject* dessertOn(const std::string& bowl) { return game->component<puddingGenerator>(bowl).item(); }
    fc::GameObject* cupAt(const std::string& machine) {
        for (fc::GameObject* c : obj(machine)->children())
            if (c->getComponent<drinks>()) return c;
        return nullptr;
    }
    // A ready cup from the machine.
    fc::Ref<fc::GameObject> cup(const std::string& machine) {
        // A cup already standing at the machine is used as it is; the tap is made only when there
        // is none.
        if (!cupAt(machine)) tap(machine);
        fc::GameObject* c = cupAt(machine);
        // The lambda checks c as well: with no cup the wait fails with the machine's name and an
        // empty Ref is returned.
        EXPECT_TRUE(waitUntil([&] { return c && c->getComponent<drinks>()->isDrinkReady; }, 3)) << machine;
        return c ? c->ref() : fc::Ref<fc::GameObject>{};
    }
    fc::GameObject* cupAgain(const std::string& machine) {
        // cupAt() returns the first child with drinks, so the refused cup must have left before it
        // looks, or it would be taken for the new one.
        wait(0.6);
        tap(machine);
        return cupAt(machine);
    }
    // A seated customer who wants none of the items of the test.
    fc::Ref<fc::GameObject> refusing() {
        fc::GameObject* c = seatedCustomer(30);
        EXPECT_NE(c, nullptr);
        if (!c) return {};
        // Toast plates are tagged order+toast, without salad, so the toast does not match this
        // order either.
        orderOnly(c, {"order+toast+salad"});
        patience(c) = 90;
        return c->ref();
    }
};

// Whatever is pressed next and however soon, a dish no customer takes is back at its place, nothing was
// served, and its station gives the next one once it has gone.
TEST_P(QuickBreakfast, ARefusedDishGoesHomeWhateverIsPressedNext) {
    const auto& [kind, gap] = GetParam();
    quick::expectRefusedGoesHome(*this, *game, kind, gap);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuickBreakfast,
    ::testing::Combine(::testing::Values(Kind{"tea", &QuickBreakfast::tea, &QuickBreakfast::teaAgain},
                                         Kind{"coffee", &QuickBreakfast::coffee, &QuickBreakfast::coffeeAgain},
                                         Kind{"coldDrink", &QuickBreakfast::coldDrink, &QuickBreakfast::coldDrinkAgain},
                                         Kind{"toast", &QuickBreakfast::toast, &QuickBreakfast::toastAgain},
                                         Kind{"dessert", &QuickBreakfast::dessert, &QuickBreakfast::dessertAgain},
                                         Kind{"juice", &QuickBreakfast::juice, nullptr}),
                       ::testing::ValuesIn(quick::kGaps)),
    [](const auto& info) { return quick::caseName(info); });

}  // namespace
