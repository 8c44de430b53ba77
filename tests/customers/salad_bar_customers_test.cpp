/*
 * Opens salad bar levels and checks when customers take their seats and what they order. Orders
 * are read from the tagged children of a seated customer's order object.
 */
#include "core/manager.h"
#include "stations/SaladBarFixture.h"

namespace {

TEST_F(SaladBar, TheFourSeatsOpenAfterTheirWaits) {
    open(20);
    // The first customer of each seat comes 2, 6, 16 and 20 seconds into the level.
    const double opens[] = {2, 6, 16, 20};
    double now = 0;
    for (int k = 1; k <= 4; ++k) {
        // Stops 0.1 s before the opening, then goes 0.1 s past it. For seat 2 the clock stands at
        // 2.1, so the wait is 6 - 0.1 - 2.1 = 3.8 s.
        wait(opens[k - 1] - 0.1 - now);
        EXPECT_FALSE(game->exists("customer_" + std::to_string(k))) << "seat " << k;
        wait(0.2);
        EXPECT_TRUE(game->exists("customer_" + std::to_string(k))) << "seat " << k;
        now = opens[k - 1] + 0.1;
    }
    EXPECT_EQ(game->label("remaingCustomer"), std::to_string(manager::totalCustomers - 4));
}

TEST_F(SaladBar, ACustomerTakesItsItemsInDrawingOrderIntoTheThreeSlots) {
    // Group code 2 means three items, one more than the code; item codes 7, 1 and 9 become the
    // three names below, in that order.
    open(20, {2}, {7, 1, 9});
    fc::GameObject* c = seated(1);
    ASSERT_NE(c, nullptr);
    fc::GameObject* order = c->child("order");
    const char* names[] = {"frenchFry", "roti+salad", "hotTea"};
    for (int slot = 1; slot <= 3; ++slot) {
        fc::GameObject* e = entry(c, names[slot - 1]);
        ASSERT_NE(e, nullptr) << names[slot - 1];
        EXPECT_EQ(e->tag(), "order");
        EXPECT_EQ(e->position(), order->child("order" + std::to_string(slot))->position());
    }
}

TEST_F(SaladBar, ACustomerWhoFindsTheListsEmptyOrdersOneRoti) {
    open(20);
    auto& table = game->component<DataEntry_saladBar>("levelLoader");
    // Both lists must be emptied before the first customer comes, 2 s into the level, or it would
    // take its order from them.
    table.custOrderNO.clear();
    table.itemsArray.clear();
    fc::GameObject* c = seated(1);
    ASSERT_NE(c, nullptr);
    int entries = 0;
    for (fc::GameObject* e : c->child("order")->children()) entries += e->compareTag("order");
    EXPECT_EQ(entries, 1);
    EXPECT_NE(entry(c, "roti"), nullptr);
}

}  // namespace
