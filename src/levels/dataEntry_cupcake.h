#pragma once

#include <vector>

#include "platform/engine/Component.h"

// The cupcake shop's level table on "Main Camera": fills the level's figures into `manager` and its own
// statics at creation, and appends another wave of orders whenever the customer generator asks for one.
class dataEntry_cupcake : public fc::Component {
    FC_COMPONENT(dataEntry_cupcake)
public:
    static constexpr int kLevelCount = 60;
    static constexpr int kKinds = 15;

    // Cupcakes of kinds 1 to 15 that one wave serves, in kind order.
    static int bf_count, bf_creamCount, bf_creamTopCount, bf_creamFruitCount, bf_creamTopFruitCount, bf_icingCount,
        bf_icingTopCount, bf_icingFruitCount, bf_icingTopFruitCount, bf_creamIcingCount, bf_creamIcingFruitCount,
        bf_creamIcingTopCount, bf_creamIcingTopFruitCount, bf_fruitCount, pudding1;
    static int customerWithOrder1;
    static int customerWithOrder2;
    static int targetType;
    static int customersGenerated;
    static int custtomerCanLost;

    std::vector<int> custOrderNO;
    std::vector<int> custItemNO;

    void awake() override;
    void update() override;

    void levelDetails_mode1();
    void arrangeCustomerOrderNo();
    void arrangeCustomerItemNo();

    // The count field of kind 1 to 15.
    static int& kindCount(int kind);
    // The level being played, within 1 to 60.
    static int levelNo();
    // The table's time plus the customers' allowance, in seconds.
    static int allowedSeconds(int level);
};
