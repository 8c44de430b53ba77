/*
 * Checks when, where and how often breakfast customers appear: seat opening times, seat layout by
 * level, tutorials, the quota, the time-out and frozen play. Time advances in steps,
 * kStepsPerSecond to the second, so several expectations are exact to a single step. Results are
 * read from seat markers, the remaining-customers label and the trace lines that traced counts.
 * The tests also write the game's static state directly, such as manager::totalCustomers,
 * manager::isTimeOut and loadLevels::isStoreOpenInGamePlay, which holds play while it is true.
 */
#include <cstdio>
#include <set>

#include "BreakfastCustomersFixture.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Label.h"

namespace {

// The step on which each seat's first customer appears.
std::vector<int> firstSpawnSteps(GameHarness& h, int seats, int maxSteps) {
    // A seat that gets no customer within maxSteps keeps -1. Steps count from 1, so an entry is
    // the number of steps taken when the customer was first found, and later customers do not
    // overwrite it.
    std::vector<int> at(size_t(seats), -1);
    for (int step = 1; step <= maxSteps; ++step) {
        h.step();
        for (int k = 1; k <= seats; ++k)
            if (at[size_t(k - 1)] < 0 && h.find("customer_" + std::to_string(k))) at[size_t(k - 1)] = step;
    }
    return at;
}

TEST_F(BreakfastCustomers, FromLevel16TheFourSeatsOpenAt4_8_18And22Seconds) {
    play(16);
    // Runs one second past the last opening expected, at 22 seconds.
    std::vector<int> at = firstSpawnSteps(*h, 4, 23 * kStepsPerSecond);
    EXPECT_EQ(at,
              (std::vector<int>{4 * kStepsPerSecond, 8 * kStepsPerSecond, 18 * kStepsPerSecond, 22 * kStepsPerSecond}));
    const char* markers[] = {"customer1", "customer2", "customer3", "customer4"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(seat(k)->name(), markers[k - 1]);
        EXPECT_EQ(seat(k)->tag(), "filled") << "seat " << k;
    }
    EXPECT_EQ(h->label("remaingCustomer"), "17");  // 21 to come, 4 came
}

TEST_F(BreakfastCustomers, TheSeatLayoutFollowsTheLevel) {
    // Markers are listed by seat number. Seats 1 to seatsOpened must have a customer and the seats
    // after them none.
    struct Case {
        int level;
        std::vector<std::string> markers;
        int seatsOpened;
    };
    const Case cases[] = {
        {2, {"customer1_1", "customer2", "customer3", "customer4"}, 1},
        {7, {"customer2_1", "customer2_2", "customer3", "customer4"}, 2},
        {15, {"customer3_1", "customer3_2", "customer3_3", "customer4"}, 3},
        {50, {"customer1", "customer2", "customer3", "customer4"}, 4},
    };
    for (const Case& c : cases) {
        restart();
        play(c.level);
        // Level 16 opens its last seat at 22 seconds, so a seat still empty at 23 is taken as
        // closed.
        h->advance(23);
        for (int k = 1; k <= 4; ++k) {
            ASSERT_TRUE(seat(k)) << "level " << c.level << " seat " << k;
            EXPECT_EQ(seat(k)->name(), c.markers[size_t(k - 1)]) << "level " << c.level;
            EXPECT_EQ(customerAt(k) != nullptr, k <= c.seatsOpened) << "level " << c.level << " seat " << k;
        }
    }
}

TEST_F(BreakfastCustomers, InLevels1And2EveryCustomerComesThroughSeat1) {
    for (int levelNo : {1, 2}) {
        restart();
        play(levelNo);
        int seatedAtMarker = 0;
        bool wasSeated = false;
        // Long enough for the first customer to lose patience and another to reach the marker.
        for (int step = 0; step < 49 * kStepsPerSecond; ++step) {
            h->step();
            for (int k = 2; k <= 4; ++k) ASSERT_EQ(customerAt(k), nullptr) << "level " << levelNo << " seat " << k;
            fc::GameObject* c = customerAt(1);
            // Exact equality with the marker's position tells a seated customer from one still
            // walking.
            bool seated = c && c->position() == h->object("customer1_1").position();
            // Counts only the change from not seated to seated, so a customer who sits for many
            // steps counts once.
            if (seated && !wasSeated) ++seatedAtMarker;
            wasSeated = seated;
        }
        EXPECT_EQ(seat(1)->name(), "customer1_1");
        EXPECT_GE(seatedAtMarker, 2) << "level " << levelNo;  // the first ran out of patience, the next came
        // Equal counts mean that no spawn was traced for another seat, even one that was gone
        // again between looks.
        EXPECT_EQ(traced("customer spawned seat 1"), traced("customer spawned"));
    }
}

TEST_F(BreakfastCustomers, TheToastTutorialSeatsItsFirstCustomerAfterOneSecondAndFreezesPlay) {
    // Stored before play(1), so the level starts with the tutorial already on.
    PrefCodec::storeBool("isTutorial", true);
    play(1);
    // A full second of steps still shows nobody; the customer comes on the very next step.
    h->step(kStepsPerSecond);
    EXPECT_EQ(customerAt(1), nullptr);
    h->step();
    ASSERT_NE(customerAt(1), nullptr);
    EXPECT_FALSE(loadLevels::isStoreOpenInGamePlay);

    ASSERT_GT(stepUntil([&] { return orderShown(1); }, 5 * kStepsPerSecond), 0);
    // Play freezes when the order shows, not at the spawn: the flag was still false when the
    // customer appeared.
    EXPECT_TRUE(loadLevels::isStoreOpenInGamePlay);
    EXPECT_EQ(customerAt(1)->position(), h->object("customer1_1").position());
    // Every tutorial customer orders plain toast.
    h->step();
    ASSERT_EQ(waitingEntries(1).size(), 1u);
    EXPECT_EQ(waitingEntries(1)[0]->tag(), "order+toast");
}

TEST_F(BreakfastCustomers, TheTeaTutorialFreezesForTheSecondCustomerAtSeat1) {
    PrefCodec::storeBool("isCoffeeTutorial", true);
    play(1);
    // The first customer waits for its drink without a freeze. It has to be served and its note
    // collected before the second can come to seat 1 and raise the flag.
    ASSERT_TRUE(untilWaiting(1));
    EXPECT_FALSE(loadLevels::isStoreOpenInGamePlay);
    EXPECT_EQ(waitingEntries(1)[0]->tag(), "order+drink");
    serveOrderEntry(waitingEntries(1)[0]);
    h->step(3);
    h->tap("1");  // its cash note frees the seat for the second customer
    ASSERT_GT(stepUntil([&] { return loadLevels::isStoreOpenInGamePlay; }, 10 * kStepsPerSecond), 0);
    // Two spawns in total show that the freeze belongs to the second customer.
    EXPECT_EQ(traced("customer spawned"), 2);
    EXPECT_TRUE(orderShown(1));
}

TEST_F(BreakfastCustomers, AQuotaOfNSpawnsExactlyNAndIsDoneOnlyOnceTheLastIsRemoved) {
    play(16);
    h->component<loadLevels>("levelLoader").setEnabled(false);  // so the flag stays where the generator puts it
    // Set after play(16), so it replaces the level's own total.
    manager::totalCustomers = 3;
    std::vector<std::string> leftAfterSpawn;
    int doneAt = -1;
    for (int step = 1; step <= 90 * kStepsPerSecond && doneAt < 0; ++step) {
        // Comparing the count before and after one step picks out the step of a spawn, so the
        // label is read right as it changes: 2, 1, 0 for a quota of 3.
        int spawned = traced("customer spawned");
        h->step();
        if (traced("customer spawned") > spawned) leftAfterSpawn.push_back(h->label("remaingCustomer"));
        if (customer_generator::allCustomersDone) doneAt = step;
    }
    ASSERT_GT(doneAt, 0) << "the quota never came to an end";
    EXPECT_EQ(traced("customer spawned"), 3);
    // The loop stops on the step the flag goes up, so this is the number removed at that moment.
    EXPECT_EQ(traced("customer removed"), 3) << "done before the last customer was removed";
    EXPECT_EQ(leftAfterSpawn, (std::vector<std::string>{"2", "1", "0"}));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(customerAt(k), nullptr);
    EXPECT_EQ(customer_generator::allCustomersDone, true);
}

TEST_F(BreakfastCustomers, AtTimeOutNobodyMoreComesAndEveryoneIsRemovedASecondLater) {
    play(16);
    // Seat 2 opens at 8 seconds, so both customers are in the scene when time runs out.
    ASSERT_GT(stepUntil([&] { return customerAt(2) != nullptr; }, 9 * kStepsPerSecond), 0);
    manager::isTimeOut = true;
    // One step short of a second both are still there; two steps later, one past the second, both
    // are gone.
    h->step(kStepsPerSecond - 1);
    EXPECT_NE(customerAt(1), nullptr);
    EXPECT_NE(customerAt(2), nullptr);
    h->step(2);
    EXPECT_EQ(customerAt(1), nullptr);
    EXPECT_EQ(customerAt(2), nullptr);
    h->advance(20);
    EXPECT_EQ(traced("customer spawned"), 2);
    // Ending by time-out does not count as finishing the quota, even after everyone has been
    // removed.
    EXPECT_FALSE(customer_generator::allCustomersDone);
}

TEST_F(BreakfastCustomers, FrozenPlayStopsWalkingButNotSpawning) {
    play(16);
    ASSERT_GT(stepUntil([&] { return customerAt(1) != nullptr; }, 5 * kStepsPerSecond), 0);
    h->step(10);
    fc::Vec3 walkingAt = customerAt(1)->position();
    loadLevels::isStoreOpenInGamePlay = true;
    // Seat 2 opens four seconds after seat 1, so its spawn falls inside these five frozen seconds.
    h->advance(5);
    EXPECT_EQ(customerAt(1)->position(), walkingAt);
    ASSERT_NE(customerAt(2), nullptr) << "a seat routine that fires during a freeze still spawns";
    fc::Vec3 spawnedAt = customerAt(2)->position();
    // The newcomer has not left its spawn point, which is 14 to either side at height 2.
    EXPECT_TRUE(spawnedAt.x == 14 || spawnedAt.x == -14);
    EXPECT_EQ(spawnedAt.y, 2);
    loadLevels::isStoreOpenInGamePlay = false;
    h->step(5);
    EXPECT_FALSE(customerAt(1)->position() == walkingAt);
    EXPECT_FALSE(customerAt(2)->position() == spawnedAt);
}

// Customers whose orders draw nothing leave at once, so the seats turn over quickly.
TEST_F(BreakfastCustomers, LooksComeInTurnFromARandomStartAndEachCustomerLeavesByTheFarSide) {
    play(16);
    auto& lists = h->component<loadLevels>("levelLoader");
    // With both lists empty and each item's budget at 0, no order can draw an entry.
    lists.custOrderNO.clear();
    lists.itemsArray.clear();
    for (int code = 0; code < customerOrder2::kItemCodes; ++code) *customerOrder2::budgetOf(code) = 0;
    // High enough that the quota does not end the run within its 60 seconds.
    manager::totalCustomers = 100;
    auto& generator = h->component<customer_generator>("customerGenerator");

    std::vector<int> looks;
    std::set<int> sides;
    // Kept across steps, so each trace line is read once.
    size_t seen = 0;
    for (int step = 0; step < 60 * kStepsPerSecond; ++step) {
        h->step();
        for (; seen < h->traces().size(); ++seen) {
            int k = 0, look = 0, x = 0;
            // Only a spawn line yields all three numbers; other traces are skipped.
            if (std::sscanf(h->traces()[seen].c_str(), "customer spawned seat %d look %d from x %d", &k, &look, &x) !=
                3)
                continue;
            looks.push_back(look);
            sides.insert(x);
            ASSERT_NE(customerAt(k), nullptr);
            EXPECT_EQ(customerAt(k)->child("body")->getComponent<fc::SpriteRenderer>()->sprite,
                      "customer" + std::to_string(look) + "_body");
            // Checked on the step of the spawn, before the customer has walked. The exit mirrors
            // the entry: one who comes in at -14 leaves at 14.
            EXPECT_EQ(customerAt(k)->position(), (fc::Vec3{float(x), 2, 0}));
            EXPECT_EQ(generator.exitPointOf(k), (fc::Vec3{float(-x), 2, 0})) << "seat " << k;
        }
    }
    ASSERT_GE(looks.size(), 12u);
    EXPECT_GE(looks[0], 1);
    EXPECT_LE(looks[0], 9);
    // Looks run in a circle of ten: 9 is followed by 10, and 10 by 1. The random start itself lies
    // between 1 and 9.
    for (size_t i = 1; i < looks.size(); ++i) EXPECT_EQ(looks[i], looks[i - 1] % 10 + 1) << "spawn " << i;
    EXPECT_EQ(sides, (std::set<int>{-14, 14}));
}

}  // namespace
