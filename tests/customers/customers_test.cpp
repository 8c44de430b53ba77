#include "BreakfastCustomersFixture.h"
#include "platform/engine/Physics2D.h"

namespace {

constexpr int kCoffee = 4;   // "order+coffee": 20/15/10 at upgrade level 0
constexpr int kCupcake = 3;  // "order+cake": dessert row

TEST_F(BreakfastCustomers, PatienceRunsOutAfterExactly300TicksAndTheCustomerLeavesUnpaid) {
    play(16);
    ASSERT_TRUE(untilWaiting(1));
    CustomerCore& c = customer(1);
    ASSERT_GT(stepUntil([&] { return c.runningRoutines("customerTymCounter") > 0; }, 5), 0);
    const int tick = kStepsPerSecond / 10;
    h->step(299 * tick);
    EXPECT_GT(c.currentTym, 0);
    EXPECT_LT(c.currentTym, 0.5f);
    EXPECT_EQ(seat(1)->tag(), "filled");
    h->step(tick);
    EXPECT_LE(c.currentTym, 0);
    h->step();  // the customer sees it on its next frame
    EXPECT_EQ(seat(1)->tag(), "empty");
    EXPECT_FALSE(orderShown(1));
    EXPECT_EQ(note(1), nullptr);
    EXPECT_EQ(h->prefInt("loss_customerCount"), 1);
    EXPECT_EQ(h->prefInt("customer_leftCount"), 1);
    EXPECT_FALSE(customerAt(1)->getComponent<fc::BoxCollider2D>()->enabled());
}

TEST_F(BreakfastCustomers, FrozenPlayAndPauseHoldPatience) {
    play(16);
    ASSERT_TRUE(untilWaiting(1));
    CustomerCore& c = customer(1);
    h->advance(3);
    const float before = c.currentTym;
    ASSERT_LT(before, 100);

    loadLevels::isStoreOpenInGamePlay = true;
    h->advance(10);
    EXPECT_EQ(c.currentTym, before);
    loadLevels::isStoreOpenInGamePlay = false;

    fc::Time::setTimeScale(0);
    h->advance(10);
    EXPECT_EQ(c.currentTym, before);
    fc::Time::setTimeScale(1);

    h->advance(1);
    EXPECT_NEAR(c.currentTym, before - 10.0f / 3, 0.5f);
}

// Serving the one entry of the first customer, with patience `before` the drop, bills its coffee by band.
TEST_F(BreakfastCustomers, TheBillTakesTheMoodBandAfterTheLastDropsBonus) {
    struct Case {
        float before;
        float after;
        int bill;
    };
    const Case cases[] = {
        {80, 85, 20},                      // +5 once content
        {79.9f, 99.9f, 20},                // +20 below 80
        {60, 80, 20},                      // band 0 starts at 80
        {59.9f, 79.9f, 15}, {30, 50, 15},  // band 1 starts at 50
        {29.9f, 49.9f, 10},
    };
    for (const Case& tc : cases) {
        restart();
        play(16);
        nextOrder({kCoffee});
        ASSERT_TRUE(untilWaiting(1));
        loadLevels::isStoreOpenInGamePlay = true;  // patience holds while the bill is taken
        CustomerCore& c = customer(1);
        c.currentTym = tc.before;
        ASSERT_EQ(waitingEntries(1).size(), 1u);
        fc::GameObject* entry = waitingEntries(1)[0];
        ASSERT_TRUE(serveOrderEntry(entry));
        EXPECT_FLOAT_EQ(c.currentTym, tc.after);
        EXPECT_EQ(entry->tag(), "ordered+coffee");
        EXPECT_FALSE(entry->activeSelf());
        h->step(3);
        EXPECT_EQ(seat(1)->tag(), "customerDone") << "patience " << tc.before;
        EXPECT_EQ(noteAmount(1), tc.bill) << "patience " << tc.before;
        EXPECT_EQ(h->prefInt("customer_serveCount"), 1);
    }
}

// One of two cupcakes served, then the clock runs out: the customer pays at once from 9 coins up.
TEST_F(BreakfastCustomers, AtTimeOutABillOf9PaysAndABillOf8DoesNot) {
    struct Case {
        int upgrade;
        float before;  // band 1 after the bonus for 9, band 2 for 8
        int bill;
        bool pays;
    };
    const Case cases[] = {{1, 40, 9, true}, {2, 20, 8, false}};
    for (const Case& tc : cases) {
        restart();
        fc::Prefs::setInt("cupcake_upgrade_No", tc.upgrade);
        play(16);
        nextOrder({kCupcake, kCupcake});
        ASSERT_TRUE(untilWaiting(1));
        loadLevels::isStoreOpenInGamePlay = true;
        customer(1).currentTym = tc.before;
        ASSERT_EQ(waitingEntries(1).size(), 2u);
        serveOrderEntry(waitingEntries(1).back());
        h->step(3);
        ASSERT_EQ(seat(1)->tag(), "filled");

        manager::isTimeOut = true;
        h->step();
        EXPECT_EQ(customer(1).totalAmount, tc.bill);
        EXPECT_EQ(seat(1)->tag(), tc.pays ? "customerDone" : "filled") << "bill " << tc.bill;
        EXPECT_EQ(noteAmount(1), tc.pays ? tc.bill : -1);
        EXPECT_EQ(orderShown(1), !tc.pays);
        EXPECT_EQ(waitingEntries(1).size(), 1u);
    }
}

// After the time-out looked at a bill of 8 without paying it, whatever finishes the customer bills its served
// entries once.
TEST_F(BreakfastCustomers, ABillLookedAtAtTimeOutIsNotAddedAgain) {
    enum class Then { ServeTheRest, RunOutOfPatience };
    for (Then then : {Then::ServeTheRest, Then::RunOutOfPatience}) {
        restart();
        fc::Prefs::setInt("cupcake_upgrade_No", 2);  // 15/12/8
        play(16);
        h->component<loadLevels>("levelLoader").setEnabled(false);  // the time-out stays raised
        nextOrder({kCupcake, kCupcake});
        ASSERT_TRUE(untilWaiting(1));
        loadLevels::isStoreOpenInGamePlay = true;
        CustomerCore& c = customer(1);
        c.currentTym = 20;
        serveOrderEntry(waitingEntries(1).back());  // 40: band 2, 8 coins
        h->step(3);
        manager::isTimeOut = true;
        h->step();
        ASSERT_EQ(seat(1)->tag(), "filled");
        ASSERT_EQ(c.totalAmount, 8);

        if (then == Then::ServeTheRest) {
            serveOrderEntry(waitingEntries(1).back());  // 60: band 1, 12 + 12
            h->step(3);
            EXPECT_EQ(noteAmount(1), 24);
        } else {
            c.currentTym = 0.2f;
            loadLevels::isStoreOpenInGamePlay = false;
            h->step(kStepsPerSecond / 10 + 1);
            EXPECT_EQ(noteAmount(1), 8);
            EXPECT_EQ(h->prefInt("loss_customerCount"), 1);
            EXPECT_EQ(h->prefInt("customer_leftCount"), 0);
        }
        EXPECT_EQ(seat(1)->tag(), "customerDone");
        EXPECT_EQ(c.itemServed, then == Then::ServeTheRest ? 2 : 1);
    }
}

TEST_F(BreakfastCustomers, ACustomerWhoseOrderDrewNothingLeavesAtOnce) {
    play(16);
    auto& lists = h->component<loadLevels>("levelLoader");
    lists.itemsArray.clear();
    customerOrder2::toast_yellow = 0;  // the fallback draw of an empty list has no budget either
    // Its order shows and hides again within the frame it reaches the seat.
    ASSERT_GT(stepUntil([&] { return traced("customer left seat 1") == 1; }, 10 * kStepsPerSecond), 0);
    EXPECT_EQ(customerAt(1)->position(), seat(1)->position());
    EXPECT_TRUE(customerAt(1)->getComponent<customerOrder2>() == nullptr);
    EXPECT_TRUE(customerAt(1)->child("order")->getComponent<customerOrder2>()->composed());
    EXPECT_EQ(customer(1).totalItem, 0);
    EXPECT_EQ(seat(1)->tag(), "empty");
    EXPECT_FALSE(orderShown(1));
    EXPECT_EQ(h->prefInt("loss_customerCount"), 0);
    // It walks out and the seat takes the next customer its wait later, not 30 s later.
    ASSERT_GT(stepUntil([&] { return traced("customer removed seat 1") == 1; }, 3 * kStepsPerSecond), 0);
    h->step(kStepsPerSecond + 1);
    EXPECT_EQ(traced("customer spawned seat 1"), 2);
}

TEST_F(BreakfastCustomers, ServingFillsTheOrderFromItsLastMatchAndPaysWhenAllAreServed) {
    play(16);
    nextOrder({kCoffee, kCupcake, kCoffee});
    ASSERT_TRUE(untilWaiting(1));
    fc::GameObject* c = customerAt(1);
    ASSERT_EQ(customer(1).totalItem, 3);
    std::vector<fc::GameObject*> entries = waitingEntries(1);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(findWaitingEntry(c, "order+coffee", true), entries[2]);
    ASSERT_TRUE(serveOrderEntry(findWaitingEntry(c, "order+coffee", true)));
    EXPECT_EQ(findWaitingEntry(c, "order+coffee", true), entries[0]);
    ASSERT_TRUE(serveOrderEntry(findWaitingEntry(c, "order+coffee", true)));
    EXPECT_EQ(findWaitingEntry(c, "order+coffee", true), nullptr);
    EXPECT_FALSE(serveOrderEntry(entries[0])) << "an entry is served once";
    h->step(5);
    EXPECT_EQ(seat(1)->tag(), "filled");
    ASSERT_TRUE(serveOrderEntry(findWaitingEntry(c, "order+cake", true)));
    h->step(3);
    EXPECT_EQ(seat(1)->tag(), "customerDone");
    EXPECT_EQ(noteAmount(1), 20 + 20 + 10);
}

}  // namespace
