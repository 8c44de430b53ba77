/*
 * Checks how a cupcake customer's order is composed from a list of counts and a list of item
 * codes, which layers of a request show, and what a request bills. The arrive helper puts both
 * lists into the level table, seats a customer with an empty order, has the composer fill it and
 * steps a frame before the requests are read. A request in use is tagged "order", an unused one
 * "ordered". The composer takes codes out of the shared list as it uses them, so what remains
 * there is part of the expected result.
 */
#include "levels/CupcakeLevelFixture.h"

#include <set>
#include "core/manager.h"
#include "customers/GaamePlayController.h"

#include "platform/engine/Sprite.h"

namespace {

// Customers seated by hand in a level with the generator off; the order composer draws from lists the
// test sets.
class CupcakeOrders : public CupcakeLevel {
protected:
    // The lists are cleared last, so whatever starting level 8 put into them cannot reach a
    // composed order.
    void SetUp() override {
        CupcakeLevel::SetUp();
        play(8);
        stopCustomers();
        pastTargetCard();
        table().custOrderNO.clear();
        table().custItemNO.clear();
    }
    GaamePlayController& composer() { return h->component<GaamePlayController>("Main Camera"); }
    // A customer arriving at seat 1 whose order is composed from the level table's lists.
    fc::GameObject* arrive(std::vector<int> counts, std::vector<int> codes) {
        // Replaces both lists instead of appending, so codes left by an earlier customer are
        // dropped. A count the composer remembers from before is not reset by this.
        table().custOrderNO = std::move(counts);
        table().custItemNO = std::move(codes);
        fc::GameObject* c = seatCustomer(1, {}, {}, 1, false);
        composer().findOrderItemsNo(c);
        h->step();
        return c;
    }
    // Any n other than 1 gives the second request.
    static fc::GameObject* request(fc::GameObject* customer, int n) {
        auto* script = customer->getComponent<CustomerScript>();
        return (n == 1 ? script->CustomerRequest_1 : script->CustomerRequest_2).get();
    }
    // Returns the child indexes in ascending order, going by the renderer's enabled flag alone. A
    // child without a renderer is skipped.
    static std::vector<int> shownSlots(fc::GameObject* request) {
        std::vector<int> out;
        for (int i = 0; i < request->childCount(); ++i)
            if (auto* sr = request->childAt(i)->getComponent<fc::SpriteRenderer>(); sr && sr->enabled())
                out.push_back(i);
        return out;
    }
};

struct CodeCase {
    int code;
    // Must be ascending, because it is compared as a vector with the result of shownSlots.
    std::vector<int> slots;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CodeCase.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << "code " << c.code; }

// The fixture already brings in the test base class, so only the parameter interface is added
// here.
class CupcakeOrderCode : public CupcakeOrders, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CupcakeOrderCode, DrawsTheLayersOfItsKind) {
    buyEverything();
    fc::GameObject* c = arrive({1}, {GetParam().code});
    EXPECT_EQ(shownSlots(request(c, 1)), GetParam().slots) << "code " << GetParam().code;
    EXPECT_EQ(request(c, 1)->tag(), "order");
    EXPECT_EQ(request(c, 2)->tag(), "ordered");
}

// Codes 1 to 14 show slots 0 and 1 plus some of slots 2 to 5; slot 5 comes only together with slot
// 2 or 3. Code 15 shows slot 6 alone.
INSTANTIATE_TEST_SUITE_P(Codes, CupcakeOrderCode,
                         ::testing::Values(CodeCase{1, {0, 1}}, CodeCase{2, {0, 1, 2}}, CodeCase{3, {0, 1, 2, 5}},
                                           CodeCase{4, {0, 1, 2, 4}}, CodeCase{5, {0, 1, 2, 4, 5}},
                                           CodeCase{6, {0, 1, 3}}, CodeCase{7, {0, 1, 3, 5}}, CodeCase{8, {0, 1, 3, 4}},
                                           CodeCase{9, {0, 1, 3, 4, 5}}, CodeCase{10, {0, 1, 2, 3}},
                                           CodeCase{11, {0, 1, 2, 3, 4}}, CodeCase{12, {0, 1, 2, 3, 5}},
                                           CodeCase{13, {0, 1, 2, 3, 4, 5}}, CodeCase{14, {0, 1, 4}},
                                           CodeCase{15, {6}}));

TEST_F(CupcakeOrders, IngredientsComeFromWhatIsBoughtAndNameTheRequest) {
    fc::Prefs::setInt("fruitBuyCount", 2);
    fc::Prefs::setInt("creamBuyCount", 0);
    std::set<std::string> fruits;
    // Thirty draws make it practically certain that both bought fruits turn up, if the draw is
    // anything near even.
    for (int i = 0; i < 30; ++i) {
        fc::GameObject* c = arrive({1}, {14});
        const std::string name = request(c, 1)->name();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check. Code 14 has no cream or icing, and those groups appear in the name without an
        // ingredient.
        EXPECT_EQ(name.rfind("baseGreen_baseFillGreen_cream_icing_", 0), 0u) << name;
        EXPECT_EQ(name.substr(name.size() - 7), "toping_");
        fruits.insert(request(c, 1)->childAt(4)->name());
        // Each round uses seat 1 again, so the old customer goes and a frame passes before the
        // next arrives.
        fc::GameObject::destroy(c);
        h->step();
    }
    EXPECT_EQ(fruits, (std::set<std::string>{"fruitCherry", "fruitStrawberry"}));

    // A buy count of 0 still draws the group's first ingredient.
    fc::GameObject* c = arrive({1}, {2});
    EXPECT_EQ(request(c, 1)->childAt(2)->name(), "creamWhite");
}

TEST_F(CupcakeOrders, FruitAndToppingSitLowerWithoutIcing) {
    buyEverything();
    fc::GameObject* plain = arrive({1}, {5});  // cream, topping, fruit
    // Slot 4 is the fruit in both cakes; code 5 leaves slot 3 hidden and code 13 shows it.
    const float fruitLow = request(plain, 1)->childAt(4)->localPosition().y;
    fc::GameObject* iced = arrive({1}, {13});
    const float fruitHigh = request(iced, 1)->childAt(4)->localPosition().y;
    EXPECT_LT(fruitLow, fruitHigh);
}

TEST_F(CupcakeOrders, ReadyDessertsAreNamedAfterTheDessertAndTheThirdIsDrawnLarger) {
    fc::Prefs::setInt("PuddingBuyCount", 1);
    fc::GameObject* c = arrive({1}, {15});
    EXPECT_EQ(request(c, 1)->name(), "ReadyToServe_1");
    // This request is given by name and does not pass through the composer.
    c = seatCustomer(2, {"ReadyToServe_3"});
    EXPECT_TRUE(request(c, 1)->childAt(6)->localScale() == fc::Vec3(2, 2, 2));
}

TEST_F(CupcakeOrders, TwoCakesGoOneIntoEachRequest) {
    // A count of 2 takes two codes, one for each request; equal codes must give equal names.
    fc::GameObject* c = arrive({2}, {1, 1});
    EXPECT_EQ(request(c, 1)->tag(), "order");
    EXPECT_EQ(request(c, 2)->tag(), "order");
    EXPECT_EQ(request(c, 1)->name(), request(c, 2)->name());
    EXPECT_TRUE(table().custItemNO.empty());
}

TEST_F(CupcakeOrders, ACountOfNothingLeavesTheCodesForTheCustomersToCome) {
    // The first customer of a scene finds no count: nothing is ordered and nothing is drained.
    fc::GameObject* c = arrive({}, {1, 2, 3, 4});
    EXPECT_EQ(request(c, 1)->tag(), "ordered");
    EXPECT_EQ(request(c, 2)->tag(), "ordered");
    EXPECT_EQ(table().custItemNO.size(), 4u);
    // With nothing to wait for, the customer leaves at once and frees the seat.
    h->step(3);
    EXPECT_EQ(customer_generatorCupcake::seat(1)->tag(), "empty");
}

TEST_F(CupcakeOrders, AnUnknownCodeIsLostWithoutMovingTheCakeToTheSecondRequest) {
    // Code 99 is taken from the list and draws nothing, code 1 then fills the first request, and
    // code 2 stays. An unknown code therefore does not use up the count.
    fc::GameObject* c = arrive({1}, {99, 1, 2});
    EXPECT_EQ(shownSlots(request(c, 1)), (std::vector<int>{0, 1}));
    EXPECT_EQ(request(c, 2)->tag(), "ordered");
    EXPECT_EQ(table().custItemNO, std::vector<int>{2});
}

TEST_F(CupcakeOrders, TheCountCarriesOverWhenTheListRunsDry) {
    arrive({2}, {1, 1});
    // No count is given here, so the 2 of the previous customer applies again: codes 6 and 7 are
    // taken and 8 is left.
    fc::GameObject* c = arrive({}, {6, 7, 8});
    EXPECT_EQ(request(c, 2)->tag(), "order");
    EXPECT_EQ(table().custItemNO, std::vector<int>{8});
}

TEST_F(CupcakeOrders, RequestsBillTheirShownLayersOrTheirDessert) {
    fc::GameObject* a = seatCustomer(1, {"baseGreen", "baseFillGreen", "topingStar"});
    // Three shown layers add up to 22, whereas a ready dessert has one price for the whole
    // request.
    EXPECT_EQ(customersCupcake::requestPrice(*request(a, 1)), 5 + 10 + 7);
    fc::Prefs::setInt("Pudding2_upgradeNo", 1);
    fc::GameObject* b = seatCustomer(2, {"ReadyToServe_2"});
    EXPECT_EQ(customersCupcake::requestPrice(*request(b, 1)), 17);
}

}  // namespace
