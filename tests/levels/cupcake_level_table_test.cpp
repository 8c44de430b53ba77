/*
 * Checks the sixty cupcake levels against the level table and a separately written list of kinds.
 * Each level is opened in turn, and its panel, target card and clock are compared with values
 * worked out from its row. Further tests pin the extra seconds granted per customer, the contents
 * of a customer wave and what a refill changes. The kind decides which labels are present, so it
 * is checked before they are read.
 */
#include "CupcakeLevelFixture.h"

#include <algorithm>
#include <set>

#include "core/manager.h"
#include "customers/customer_generatorCupcake.h"
#include "levels/CupcakeLevelTable.h"

namespace {

// The target kind of every level, as the campaign is laid out.
int campaignKind(int levelNo) {
    // Five sets are filled and the sixth stays empty, because multiples of six are answered before
    // the sets are searched.
    static const std::set<int> kinds[6] = {
        {1, 2, 3, 7, 11, 14, 16, 17, 20, 22},     {4, 5, 8, 10, 13, 21, 25, 26, 28, 29},
        {9, 15, 19, 23, 27, 35, 40, 44, 50, 56},  {32, 33, 39, 41, 43, 46, 51, 52, 57, 58},
        {31, 34, 37, 38, 45, 47, 49, 53, 55, 59},
    };
    if (levelNo % 6 == 0) return 6;
    for (int k = 0; k < 5; ++k)
        if (kinds[k].count(levelNo)) return k + 1;
    // No level has kind 0, so a level missing from the lists fails the test that asks for it.
    return 0;
}

TEST_F(CupcakeLevel, EveryLevelOpensWithItsKindsPanelCardAndClock) {
    for (int levelNo = 1; levelNo <= 60; ++levelNo) {
        SCOPED_TRACE("level " + std::to_string(levelNo));
        play(levelNo);
        const int kind = campaignKind(levelNo);
        // A fatal check, because the names of the panel and the card below are built from the
        // kind.
        ASSERT_EQ(dataEntry_cupcake::targetType, kind);
        EXPECT_EQ(dataEntry_cupcake::custtomerCanLost, kind == 6 ? 0 : 4);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(h->active("InGamePanels/InGamePanel" + std::to_string(k)), k == kind) << "panel " << k;
        const CupcakeLevelRow& row = kCupcakeLevels[size_t(levelNo - 1)];
        const int perCustomer = levelNo <= 20 ? 3 : levelNo <= 40 ? 2 : 1;
        // In seconds: the row's own time plus 3, 2 or 1 for each customer. Level 1 has 6
        // customers, so 18 of its 38 seconds come from them.
        const int t = row.minutes * 60 + row.seconds + row.customers * perCustomer;
        // Kinds 2 and 3 have no clock, so no timer routine may run for them.
        const bool timed = kind == 1 || kind >= 4;
        const std::string card = "Target_" + std::to_string(kind);
        h->advance(0.35);
        EXPECT_TRUE(h->active(card));
        EXPECT_TRUE(loadLevelsCupcake::isStoreOpenInGamePlay);
        if (timed) {
            // The seconds are not padded with a zero: 65 seconds would read "1:5".
            EXPECT_EQ(h->label(card + "/time_prompt/time_value"),
                      std::to_string(t / 60) + ":" + std::to_string(t % 60));
            EXPECT_EQ(panel("time_img/mint"), std::to_string(t / 60));
        }
        EXPECT_EQ(loader().runningRoutines("timer"), timed ? 1 : 0);
        if (kind != 6) {
            EXPECT_EQ(h->label(card + "/cash_prompt/target_value"), std::to_string(row.target));
            EXPECT_EQ(panel("cash_img_current/target_value"), "/" + std::to_string(row.target));
        }
        if (kind >= 2 && kind <= 4) {
            EXPECT_EQ(h->label(card + "/cust_prompt/cust_value"), std::to_string(row.customers));
            EXPECT_EQ(panel("customers_total/totalCustomer"), "/" + std::to_string(row.customers));
        }
        if (kind == 3 || kind >= 5) {
            EXPECT_EQ(panel("customers_left/totalLoss"), kind == 6 ? "/0" : "/4");
            EXPECT_EQ(h->label(card + "/cust_loss/cust_loss_value"), kind == 6 ? "0" : "4");
        }
    }
}

TEST_F(CupcakeLevel, TheClockAllowsEachCustomerALittleTimeByLevelRange) {
    // The levels sit on both sides of the changes after 20 and 40, where the allowance drops from
    // 3 to 2 and from 2 to 1 second a customer.
    const struct {
        int levelNo;
        int minutes, seconds;
    } cases[] = {{1, 0, 38}, {20, 2, 51}, {21, 2, 53}, {40, 4, 18}, {41, 3, 42}, {60, 6, 16}};
    for (const auto& c : cases) {
        play(c.levelNo);
        EXPECT_EQ(manager::levelTimeMint, c.minutes) << "level " << c.levelNo;
        EXPECT_EQ(manager::levelTimeSec, c.seconds) << "level " << c.levelNo;
    }
}

TEST_F(CupcakeLevel, AWaveListsEachCustomersCakeCountAndOneCodePerCake) {
    play(1);
    EXPECT_EQ(manager::levelTarget, 45);
    EXPECT_EQ(manager::totalCustomers, 6);
    EXPECT_EQ(table().custOrderNO, std::vector<int>(6, 1));
    EXPECT_EQ(table().custItemNO, std::vector<int>(6, 1));

    // Level 49 lists one code fewer than its customers order; the next wave arrives in time.
    play(49);
    // 38 customers with two cakes each would need 76 codes, and the list holds 75.
    EXPECT_EQ(table().custOrderNO, std::vector<int>(38, 2));
    EXPECT_EQ(table().custItemNO.size(), 75u);
    EXPECT_EQ(std::count(table().custItemNO.begin(), table().custItemNO.end(), 15), 21);
}

TEST_F(CupcakeLevel, ARefillAppendsAWaveReshufflesAndForgetsTheLosses) {
    play(2);  // kind 1: endless waves
    h->find("customers/customerGenerator")->setActive(false);
    pastTargetCard();
    dataEntry_cupcake& t = table();
    t.custOrderNO.erase(t.custOrderNO.begin(), t.custOrderNO.begin() + 5);  // five of seven customers came
    // The wave is shuffled, so which two customers remain is not known beforehand; the copy lets
    // the counts below allow for them.
    const std::vector<int> left = t.custOrderNO;
    const int clockBefore = loader().tym_sec;
    customersCupcake::customerLost = 3;
    // Cleared so that the time found after the refill must have been worked out again: 20 seconds
    // plus 7 customers at 3 each, 41 in all.
    manager::levelTimeMint = manager::levelTimeSec = 0;
    // Raising the flag asks for a refill; the next step carries it out and lowers the flag.
    customer_generatorCupcake::regenerateCustomers = true;
    h->step();
    EXPECT_FALSE(customer_generatorCupcake::regenerateCustomers);
    EXPECT_EQ(t.custOrderNO.size(), left.size() + 7);
    // Counted rather than compared in order, because the refill shuffles the list. A wave of level
    // 2 brings three customers who want two cakes.
    EXPECT_EQ(std::count(t.custOrderNO.begin(), t.custOrderNO.end(), 2), 3 + std::count(left.begin(), left.end(), 2));
    EXPECT_EQ(customersCupcake::customerLost, 0);
    EXPECT_EQ(manager::levelTimeMint * 60 + manager::levelTimeSec, 20 + 7 * 3);
    // The refill renews the level time but leaves the running clock alone, so a new wave gives the
    // player no extra time.
    EXPECT_EQ(loader().tym_sec, clockBefore);
}

}  // namespace
