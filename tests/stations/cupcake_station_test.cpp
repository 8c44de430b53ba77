/*
 * Plays the cupcake counter through taps and drags and checks how a cake is layered, named,
 * parked, binned and served. The fixture opens a fully bought level without arriving customers, so
 * the tests seat their own and build cakes by tapping ingredients. Outcomes are read from the
 * scene: object tags and names, enabled sprites, the charge label and the customers' patience.
 * Cash and the store-open flag are static state and the totals are preferences, so a test sets the
 * ones it depends on before the drag that uses them. Waits between steps give a refused cake time
 * to go home or a binned one time to disappear.
 */
#include "levels/CupcakeLevelFixture.h"

#include "customers/dusbin_charges_Cupcake.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Sprite.h"
#include "stations/drinks/cupCakeFunctionality.h"
#include "stations/drinks/cupcakeBasesTap.h"
#include "stations/drinks/puddingCupcake.h"

namespace {

// Names as a customer's request takes them, without the layer prefix that tapIngredient needs.
const std::vector<std::string> kPlain{"baseGreen", "baseFillGreen"};

// The station of a level with everything bought, past its card, with nobody coming in.
class CupcakeStation : public CupcakeLevel {
protected:
    // The order matters: purchases must be in place before the level is played, and customers are
    // stopped and the card passed once the scene exists.
    void SetUp() override {
        CupcakeLevel::SetUp();
        buyEverything();
        play(8);
        stopCustomers();
        pastTargetCard();
    }
    // The prefix is the layer's index, so "3/icingBlue" taps "station/3/icingBlue" and should show
    // up as 3 in shownLayers.
    void tapIngredient(const std::string& layerAndName) { h->tap("station/" + layerAndName); }
    // Looked up afresh on each call, so after a cake is parked or binned it gives the next one, or
    // null when there is none. Keep the pointer if the old cake is still needed.
    fc::GameObject* cake() { return CupcakePlayer(*h).cupcakeInProgress(); }
    // A layer counts as present when its sprite renderer is enabled; the six child objects are
    // there from the start. The result is ascending whatever the order of taps.
    std::vector<int> shownLayers(fc::GameObject* c) {
        std::vector<int> out;
        for (int i = 0; i < 6; ++i)
            if (c->childAt(i)->getComponent<fc::SpriteRenderer>()->enabled()) out.push_back(i);
        return out;
    }
    // A request bubble; it is renamed by its layers when the order is drawn.
    static fc::GameObject* request(fc::GameObject* customer, int n) {
        // Any n other than 1 gives the second bubble.
        auto* script = customer->getComponent<CustomerScript>();
        return (n == 1 ? script->CustomerRequest_1 : script->CustomerRequest_2).get();
    }
    // World point at which the finger must be for an item riding `lift` above it to rest on the
    // target: a target at y 0.95 with lift 0.7 gives y 0.25.
    fc::Vec3 finger(fc::GameObject* target, float lift = 0.7f) {
        fc::Vec3 p = target->position();
        p.y -= lift;
        return p;
    }
};

// The layers in `shown` must be listed in ascending order, since they are compared with the result
// of shownLayers.
struct Taps {
    const char* what;
    std::vector<std::string> taps;
    std::vector<int> shown;
};
void PrintTo(const Taps& t, std::ostream* os) { *os << t.what; }

class CupcakeLayerRule : public CupcakeStation, public ::testing::WithParamInterface<Taps> {};

TEST_P(CupcakeLayerRule, AddsOnlyWhatTheOrderOfLayersAllows) {
    for (const auto& t : GetParam().taps) tapIngredient(t);
    ASSERT_NE(cake(), nullptr);
    EXPECT_EQ(shownLayers(cake()), GetParam().shown) << GetParam().what;
    // A refused tap must not start another cake either, which matters for the case with a second
    // base.
    EXPECT_EQ(fc::GameObject::findAllWithTag("cupcake").size(), 1u);
}

// The cases fix these rules: cream needs the fill below it and is refused once icing or fruit is
// on, fruit may go straight on the fill, and a topping is refused on base and fill alone. A layer
// already filled does not change.
INSTANTIATE_TEST_SUITE_P(
    Taps, CupcakeLayerRule,
    ::testing::Values(
        Taps{"cream, then icing", {"0/baseGreen", "1/baseFillGreen", "2/creamWhite", "3/icingBlue"}, {0, 1, 2, 3}},
        Taps{"icing, then cream", {"0/baseGreen", "1/baseFillGreen", "3/icingBlue", "2/creamWhite"}, {0, 1, 3}},
        Taps{"cream before the fill", {"0/baseGreen", "2/creamWhite"}, {0}},
        Taps{"topping on a bare cake", {"0/baseGreen", "1/baseFillGreen", "5/topingStar"}, {0, 1}},
        Taps{"fruit straight on the fill", {"0/baseGreen", "1/baseFillGreen", "4/fruitKiwi"}, {0, 1, 4}},
        Taps{"cream after the fruit", {"0/baseGreen", "1/baseFillGreen", "4/fruitKiwi", "2/creamWhite"}, {0, 1, 4}},
        Taps{"a second base and fill", {"0/baseGreen", "1/baseFillGreen", "0/basePink", "1/baseFillPink"}, {0, 1}}));

TEST_F(CupcakeStation, LayersTakeTheIngredientsNamesAndTheCakeIsNamedByThem) {
    for (const char* t : {"0/basePink", "1/baseFillChoco", "3/icingRed", "5/topingHeart"}) tapIngredient(t);
    fc::GameObject* c = cake();
    EXPECT_EQ(c->childAt(0)->name(), "basePink");
    EXPECT_EQ(c->childAt(3)->tag(), "filled");
    // The name is read after the cake itself has been tapped. Layers left out contribute their
    // plain names, here "cream" and "fruit", which is the same form a request's name has.
    CupcakePlayer(*h).tap(c);
    EXPECT_EQ(c->name(), "basePink_baseFillChoco_cream_icingRed_fruit_topingHeart_");
}

TEST_F(CupcakeStation, ToppingsAndFruitSitLowerWithoutIcingAndTheVioletOneAtItsOwnMark) {
    for (const char* t : {"0/baseGreen", "1/baseFillGreen", "2/creamWhite", "4/fruitKiwi", "5/topingStar"})
        tapIngredient(t);
    fc::GameObject* c = cake();
    // Without icing the fruit drops from 0.55 to 0.33 and the star topping from 0.62 to 0.37.
    EXPECT_FLOAT_EQ(c->childAt(4)->localPosition().y, 0.55f - 0.22f);
    EXPECT_FLOAT_EQ(c->childAt(5)->localPosition().y, 0.62f - 0.25f);

    // The first cake is binned and given time to go, so that the next base tap starts a new one;
    // `c` has to be fetched again afterwards.
    CupcakePlayer(*h).dragOnto(c, h->find("dustBin"));
    h->advance(0.2);
    for (const char* t : {"0/baseGreen", "1/baseFillGreen", "3/icingBlue", "4/fruitKiwi", "5/topingVoilet"})
        tapIngredient(t);
    c = cake();
    EXPECT_FLOAT_EQ(c->childAt(4)->localPosition().y, 0.55f);
    fc::GameObject* top = c->childAt(5);
    fc::GameObject* pos3 = top->child("pos3");
    // At "pos2" first, then where "pos3" stood, with the marker's sorting order.
    EXPECT_FLOAT_EQ(top->localPosition().x, 0.22f - 0.12f);
    EXPECT_EQ(top->getComponent<fc::SpriteRenderer>()->sortingOrder,
              pos3->getComponent<fc::SpriteRenderer>()->sortingOrder);
}

TEST_F(CupcakeStation, AParkedCupcakeFreesTheStationAndItsPotKeepsIt) {
    tapIngredient("0/baseGreen");
    fc::GameObject* first = cake();
    CupcakePlayer player(*h);
    player.dragOnto(first, h->find("savingPos/savingPos1"));
    EXPECT_EQ(first->tag(), "cupcakeSaved");
    EXPECT_EQ(h->tag("savingPos/savingPos1"), "filled");
    EXPECT_TRUE(first->position() == h->object("savingPos/savingPos1").position());
    // This static is shared by the station; it must be empty after parking, or the next base tap
    // could not begin a second cake.
    EXPECT_FALSE(cupcakeBasesTap::cupcake_sample);

    tapIngredient("0/basePink");
    fc::GameObject* second = cake();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    // A parked cupcake cannot move to another pot; a new one cannot go to a full pot.
    player.dragOnto(first, h->find("savingPos/savingPos2"));
    // Time for the refused cake to travel back before its position is compared.
    h->advance(1);
    EXPECT_TRUE(first->position() == h->object("savingPos/savingPos1").position());
    EXPECT_EQ(h->tag("savingPos/savingPos2"), "empty");
    player.dragOnto(second, h->find("savingPos/savingPos1"));
    h->advance(1);
    EXPECT_EQ(second->tag(), "cupcake");

    // Binning the parked one frees its pot for the next.
    onCashClickCupcake::currentCashAmount = 10;
    player.dragOnto(first, h->find("dustBin"));
    EXPECT_EQ(h->tag("savingPos/savingPos1"), "empty");
    player.dragOnto(second, h->find("savingPos/savingPos1"));
    EXPECT_EQ(second->tag(), "cupcakeSaved");
}

struct Bin {
    std::vector<std::string> taps;
    int charge;
};
void PrintTo(const Bin& b, std::ostream* os) { *os << b.taps.size() << " layers, charge " << b.charge; }

class CupcakeBinCharge : public CupcakeStation, public ::testing::WithParamInterface<Bin> {};

// The label shows the charge as soon as the cake is dropped, while the cash is checked a second
// later. Level cash and total fall by the same amount: the six-layer cake costs 7, leaving 13 of
// 20 and 493 of 500. The starting 20 must cover the largest charge, or nothing would be taken.
TEST_P(CupcakeBinCharge, FifteenPercentOfItsLayersInWholeCoins) {
    fc::Prefs::setInt("Total_Cash", 500);
    onCashClickCupcake::currentCashAmount = 20;
    for (const auto& t : GetParam().taps) tapIngredient(t);
    CupcakePlayer(*h).dragOnto(cake(), h->find("dustBin"));
    EXPECT_EQ(h->label("tips/tip5/tip"), std::to_string(GetParam().charge));
    h->advance(1);
    EXPECT_EQ(onCashClickCupcake::currentCashAmount, 20 - GetParam().charge);
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 500 - GetParam().charge);
    h->advance(0.2);
    EXPECT_EQ(cake(), nullptr);
}

// A lone base is charged 0 and must still disappear from the station.
INSTANTIATE_TEST_SUITE_P(Layers, CupcakeBinCharge,
                         ::testing::Values(Bin{{"0/baseGreen"}, 0}, Bin{{"0/baseGreen", "1/baseFillGreen"}, 2},
                                           Bin{{"0/baseGreen", "1/baseFillGreen", "2/creamWhite", "3/icingBlue",
                                                "4/fruitKiwi", "5/topingStar"},
                                               7}));

// These two layers cost 2 and the level cash is 1. The total of 500 would cover it, but the level
// cash decides, and both amounts stay as they were.
TEST_F(CupcakeStation, ABinChargeTheLevelCashCannotCoverIsNotTaken) {
    fc::Prefs::setInt("Total_Cash", 500);
    onCashClickCupcake::currentCashAmount = 1;
    for (const char* t : {"0/baseGreen", "1/baseFillGreen"}) tapIngredient(t);
    CupcakePlayer(*h).dragOnto(cake(), h->find("dustBin"));
    h->advance(1);
    EXPECT_EQ(onCashClickCupcake::currentCashAmount, 1);
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), 500);
}

TEST_F(CupcakeStation, ACupcakeServesTheRequestWithItsLayersOnly) {
    fc::GameObject* c = seatCustomer(1, {"baseGreen", "baseFillGreen", "creamWhite"});
    fc::GameObject* req = request(c, 1);
    EXPECT_EQ(req->name(), "baseGreen_baseFillGreen_creamWhite_icing_fruit_toping_");
    // A customer with a single request has the second bubble marked as already served; "order" is
    // the tag of one still waiting.
    EXPECT_EQ(request(c, 2)->tag(), "ordered");
    CupcakePlayer player(*h);
    for (const char* t : {"0/baseGreen", "1/baseFillGreen"}) tapIngredient(t);
    // The cake still lacks its cream, so it must be refused, survive and go back to the station,
    // where the missing layer can be added.
    player.dragOnto(cake(), c);
    h->advance(1);
    EXPECT_EQ(req->tag(), "order");
    ASSERT_NE(cake(), nullptr);
    tapIngredient("2/creamWhite");
    loadLevelsCupcake::isStoreOpenInGamePlay = true;  // patience holds while the cake travels
    c->getComponent<customersCupcake>()->currentTym = 79.9f;
    player.dragOnto(cake(), c);
    EXPECT_EQ(req->tag(), "ordered");
    // Serving adds 20 to the patience: 79.9 becomes 99.9.
    EXPECT_FLOAT_EQ(c->getComponent<customersCupcake>()->currentTym, 99.9f);
}

TEST_F(CupcakeStation, TheBonusGoesToTheCustomerWhoseRequestIsServed) {
    // Two customers close together; only the second asks for a plain cake.
    fc::GameObject* b = seatCustomer(2, kPlain);
    fc::GameObject* a = seatCustomer(1, {"basePink", "baseFillPink"});
    // The two stand one unit apart, so a cake released at x 0.5 touches both.
    a->setPosition({0, 0.95f, 0});
    b->setPosition({1.0f, 0.95f, 0});
    loadLevelsCupcake::isStoreOpenInGamePlay = true;  // patience holds while the cake travels
    for (auto* c : {a, b}) c->getComponent<customersCupcake>()->currentTym = 50;
    for (const char* t : {"0/baseGreen", "1/baseFillGreen"}) tapIngredient(t);
    // Released where it touches both.
    fc::GameObject* made = cake();
    auto* fn = made->getComponent<cupCakeFunctionality>();
    // The path goes over b first and ends halfway between the two, which makes a the last customer
    // touched while b is the one whose request matches.
    CupcakePlayer(*h).hands().dragAlong(made, {finger(b), {0.5f, 0.95f - 0.7f, 0}});
    EXPECT_EQ(request(b, 1)->tag(), "ordered");
    // Guards the setup: if a were not the last one touched, the patience checks below would pass
    // without proving that the bonus follows the served request.
    ASSERT_EQ(fn->serve.currentCustomer.get(), a) << "the cake should have touched the other customer last";
    EXPECT_FLOAT_EQ(b->getComponent<customersCupcake>()->currentTym, 70);
    EXPECT_FLOAT_EQ(a->getComponent<customersCupcake>()->currentTym, 50);
}

TEST_F(CupcakeStation, OfTwoLikeRequestsTheLaterOneIsServedFirst) {
    fc::GameObject* c = seatCustomer(1, kPlain, kPlain);
    for (const char* t : {"0/baseGreen", "1/baseFillGreen"}) tapIngredient(t);
    // One cake fills one request, so the first bubble must still be waiting.
    CupcakePlayer(*h).dragOnto(cake(), c);
    EXPECT_EQ(request(c, 2)->tag(), "ordered");
    EXPECT_EQ(request(c, 1)->tag(), "order");
}

TEST_F(CupcakeStation, ReadyDessertsServeAndBinFromTheirStock) {
    fc::GameObject* c = seatCustomer(1, {"ReadyToServe_2"});
    EXPECT_EQ(request(c, 1)->name(), "ReadyToServe_2");
    h->step();
    CupcakePlayer player(*h);
    std::vector<fc::GameObject*> items;
    // The request bubble bears the same name as the dessert, so the search also asks for a root
    // object with the puddingCupcake component.
    for (auto* r : fc::Engine::get().roots())
        if (r->name() == "ReadyToServe_2" && r->getComponent<puddingCupcake>()) items.push_back(r);
    ASSERT_EQ(items.size(), 1u);
    player.dragOnto(items[0], c, 1.0f);
    EXPECT_EQ(request(c, 1)->tag(), "ordered");
    // The stock falls by one when a dessert is served and by one more when the next is binned, so
    // 59 here and 58 below.
    EXPECT_EQ(fc::Prefs::getInt("cookieCount_cupcake"), 59);
    h->advance(0.2);

    // The served dessert is used up, so the search is repeated; exactly one replacement must have
    // come out.
    items.clear();
    for (auto* r : fc::Engine::get().roots())
        if (r->name() == "ReadyToServe_2" && r->getComponent<puddingCupcake>()) items.push_back(r);
    ASSERT_EQ(items.size(), 1u);
    onCashClickCupcake::currentCashAmount = 10;
    player.dragOnto(items[0], h->find("dustBin"), 1.0f);
    EXPECT_EQ(h->label("tips/tip5/tip"), "5");
    EXPECT_EQ(fc::Prefs::getInt("cookieCount_cupcake"), 58);
    h->advance(1);
    // The charge of 5 comes out of the 10 set above, after the wait, whereas the label and the
    // stock change at the drop.
    EXPECT_EQ(onCashClickCupcake::currentCashAmount, 5);
}

}  // namespace
