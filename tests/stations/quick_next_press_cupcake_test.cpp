/*
 * Puts a green cupcake, a cupcake parked in a saving pot or a ready dessert before a customer who
 * wants pink, and runs the shared quick-press check on each at the gaps in quick::kGaps. SetUp
 * stops the customers, and refusing() seats the one the test relies on. The second method of each
 * kind fetches the next item; for the parked cake it first needs the pot to be empty again.
 */
#include <tuple>

#include "QuickNextPress.h"
#include "levels/CupcakeLevelFixture.h"
#include "platform/engine/Engine.h"
#include "stations/drinks/puddingCupcake.h"

namespace {

class QuickCupcake;

using Kind = quick::Kind<QuickCupcake>;

class QuickCupcake : public CupcakeLevel, public ::testing::WithParamInterface<std::tuple<Kind, int>> {
public:
    quick::Counter cupcake() { return {newCake()->ref(), 0.7f, dessert()->ref(), 1.0f, refusing()}; }
    quick::Counter parked() {
        fc::GameObject* first = newCake();
        // The drag turns the tag into cupcakeSaved; after that the station is tapped again for the
        // cake pressed next.
        CupcakePlayer(*h).dragOnto(first, h->find("savingPos/savingPos1"));
        EXPECT_EQ(first->tag(), "cupcakeSaved");
        return {first->ref(), 0.7f, newCake()->ref(), 0.7f, refusing()};
    }
    quick::Counter readyDessert() { return {dessert()->ref(), 1.0f, newCake()->ref(), 0.7f, refusing()}; }

    fc::GameObject* cupcakeAgain() {
        h->advance(0.2);
        return newCake();
    }
    fc::GameObject* parkedAgain() {
        h->advance(0.2);
        // The refused cake must have left the pot before the drag below can put another one there.
        EXPECT_EQ(h->tag("savingPos/savingPos1"), "empty");
        // The cake pressed next still stands at the station: it takes the freed pot.
        fc::GameObject* next = CupcakePlayer(*h).cupcakeInProgress();
        CupcakePlayer(*h).dragOnto(next, h->find("savingPos/savingPos1"));
        // A cake that did not get into the pot counts as no next item.
        return next && next->tag() == "cupcakeSaved" ? next : nullptr;
    }
    fc::GameObject* readyDessertAgain() {
        h->advance(0.2);
        return dessert();
    }

protected:
    void SetUp() override {
        CupcakeLevel::SetUp();
        buyEverything();
        play(8);
        stopCustomers();
        pastTargetCard();
        onCashClickCupcake::currentCashAmount = 100;
    }
    fc::GameObject* newCake() {
        // A green base, against the pink one that refusing() orders.
        h->tap("station/0/baseGreen");
        return CupcakePlayer(*h).cupcakeInProgress();
    }
    static fc::GameObject* dessert() {
        // Desserts are looked for among the root objects, and inactive ones of the same name are
        // passed over.
        for (auto* r : fc::Engine::get().roots())
            if (r->name() == "ReadyToServe_2" && r->getComponent<puddingCupcake>() && r->activeSelf()) return r;
        return nullptr;
    }
    // A customer who wants a pink cupcake only.
    fc::Ref<fc::GameObject> refusing() {
        // Seated once and kept in customer_, so a later call returns the same customer instead of
        // taking a seat again.
        if (!customer_) customer_ = seatCustomer(1, {"basePink", "baseFillPink"})->ref();
        return customer_;
    }
    fc::Ref<fc::GameObject> customer_;
};

// Whatever is pressed next and however soon, a cupcake or dessert no customer takes is back at its place,
// nothing was served, and its place takes the next one once it has gone.
TEST_P(QuickCupcake, ARefusedItemGoesHomeWhateverIsPressedNext) {
    const auto& [kind, gap] = GetParam();
    quick::expectRefusedGoesHome(*this, *h, kind, gap);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuickCupcake,
    ::testing::Combine(::testing::Values(Kind{"cupcake", &QuickCupcake::cupcake, &QuickCupcake::cupcakeAgain},
                                         Kind{"parked", &QuickCupcake::parked, &QuickCupcake::parkedAgain},
                                         Kind{"readyDessert", &QuickCupcake::readyDessert,
                                              &QuickCupcake::readyDessertAgain}),
                       ::testing::ValuesIn(quick::kGaps)),
    [](const auto& info) { return quick::caseName(info); });

}  // namespace
