/*
 * Runs the shared quick-press check on a roti plate, fries, tea, hot tea and candy, with a seated
 * customer whose order has been changed to match none of them. Each kind joins a method that lays
 * out the counter to one that works the same station again and returns what it gives. The helpers
 * find cups and portions by position, so an item counts as present only when it lies exactly at
 * its place.
 */
#include <tuple>

#include "QuickNextPress.h"
#include "SaladBarFixture.h"
#include "support/SaladBarPurchases.h"

namespace {

class QuickSaladBar;

using Kind = quick::Kind<QuickSaladBar>;

class QuickSaladBar : public SaladBar, public ::testing::WithParamInterface<std::tuple<Kind, int>> {
public:
    quick::Counter roti() {
        // The roti lies on plate 1; the tap that follows lays a bare plate on slot 2, which is the
        // item pressed next.
        rotisOnPlates(1);
        tap("rotiPlate_Generator");
        wait(0.3);
        return {plateOn(1)->ref(), 0.7f, plateOn(2)->ref(), 0.7f, refusing()};
    }
    quick::Counter fries() {
        // The first tap starts a batch, the wait lets it finish, and the second tap lays out the
        // portions.
        tap("frenchFries");
        wait(11.1);
        tap("frenchFries");
        return {portionAt(1)->ref(), 0.7f, portionAt(2)->ref(), 0.7f, refusing()};
    }
    // readyCup() waits 10.5 seconds before refusing() runs, so the customer's patience is set to
    // 90 after that wait and not before it.
    quick::Counter tea() { return {readyCup("tea_place1")->ref(), 0.7f, candy(2)->ref(), 1.0f, refusing()}; }
    quick::Counter hotTea() { return {readyCup("hotTea_place")->ref(), 0.7f, candy(2)->ref(), 1.0f, refusing()}; }
    quick::Counter candies() { return {candy(1)->ref(), 1.0f, candy(2)->ref(), 1.0f, refusing()}; }

    fc::GameObject* rotiAgain() {
        // Plate 1 has gone by now, so the stack fills that slot first.
        tap("rotiPlate_Generator");
        wait(0.3);
        return plateOn(1);
    }
    fc::GameObject* friesAgain() {
        tap("frenchFries");
        wait(11.1);
        tap("frenchFries");
        return portionAt(1);
    }
    fc::GameObject* teaAgain() { return cupAgain("tea_place1"); }
    fc::GameObject* hotTeaAgain() { return cupAgain("hotTea_place"); }
    fc::GameObject* candiesAgain() {
        wait(0.3);
        return candy(1);
    }

protected:
    void SetUp() override {
        buyEverythingInSaladBar();
        open(2);
    }
    fc::GameObject* portionAt(int k) {
        // Portions share one name, so the place is told by position; a portion still on its way is
        // not found.
        for (fc::GameObject* c : obj("frenchFries")->children())
            if (c->name() == "frenchFry" &&
                c->position() == obj("frenchFriesPlaces/place" + std::to_string(k))->position())
                return c;
        return nullptr;
    }
    fc::GameObject* candy(int k) {
        const std::string n = std::to_string(k);
        return game->find("candy" + n + "_Bowl/candy" + n);
    }
    fc::GameObject* cupAt(const std::string& machine) {
        fc::GameObject* place = obj(machine)->child("place");
        // The cup is a child of level_1, not of its machine, so it is matched with the position of
        // the machine's place.
        for (fc::GameObject* c : obj("level_1")->children())
            if (c->position() == place->position()) return c;
        return nullptr;
    }
    fc::GameObject* readyCup(const std::string& machine) {
        tap(machine);
        fc::GameObject* c = cupAt(machine);
        wait(10.5);
        return c;
    }
    fc::GameObject* cupAgain(const std::string& machine) {
        wait(0.3);
        // The new cup need not be ready: standing at the machine is enough.
        tap(machine);
        return cupAt(machine);
    }
    // The first seated customer, wanting none of the items of the test.
    fc::Ref<fc::GameObject> refusing() {
        fc::GameObject* c = seated(1);
        EXPECT_NE(c, nullptr);
        if (!c) return {};
        // The entries stay where they are but carry a name that none of the items here has.
        for (fc::GameObject* e : counter::entries(c)) e->setName("nothing");
        c->getComponent<CustomerCore>()->currentTym = 90;
        return c->ref();
    }
};

// Whatever is pressed next and however soon, a dish, cup or candy no customer takes is back at its place,
// nothing was served, and its station gives the next one once it has gone.
TEST_P(QuickSaladBar, ARefusedItemGoesHomeWhateverIsPressedNext) {
    const auto& [kind, gap] = GetParam();
    quick::expectRefusedGoesHome(*this, *game, kind, gap);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuickSaladBar,
    ::testing::Combine(::testing::Values(Kind{"roti", &QuickSaladBar::roti, &QuickSaladBar::rotiAgain},
                                         Kind{"fries", &QuickSaladBar::fries, &QuickSaladBar::friesAgain},
                                         Kind{"tea", &QuickSaladBar::tea, &QuickSaladBar::teaAgain},
                                         Kind{"hotTea", &QuickSaladBar::hotTea, &QuickSaladBar::hotTeaAgain},
                                         Kind{"candy", &QuickSaladBar::candies, &QuickSaladBar::candiesAgain}),
                       ::testing::ValuesIn(quick::kGaps)),
    [](const auto& info) { return quick::caseName(info); });

}  // namespace
