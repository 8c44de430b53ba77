/*
 * Turns a row of the cupcake level table into the figures a level is played by and into two
 * shuffled lists, custOrderNO and custItemNO. The fill runs once in awake; after that update polls
 * regenerateCustomers and repeats it, and a repeat appends to the lists instead of replacing them.
 * The figures sit in statics of manager and of this class, where loadLevelsCupcake picks them up,
 * so they have to be filled before its awake copies the clock.
 */
#include "dataEntry_cupcake.h"

#include <algorithm>
#include <utility>

#include "CupcakeLevelTable.h"
#include "core/manager.h"
#include "customers/customer_generatorCupcake.h"
#include "customers/customersCupcake.h"
#include "menus/level_cupcake.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(dataEntry_cupcake)

int dataEntry_cupcake::bf_count = 0;
int dataEntry_cupcake::bf_creamCount = 0;
int dataEntry_cupcake::bf_creamTopCount = 0;
int dataEntry_cupcake::bf_creamFruitCount = 0;
int dataEntry_cupcake::bf_creamTopFruitCount = 0;
int dataEntry_cupcake::bf_icingCount = 0;
int dataEntry_cupcake::bf_icingTopCount = 0;
int dataEntry_cupcake::bf_icingFruitCount = 0;
int dataEntry_cupcake::bf_icingTopFruitCount = 0;
int dataEntry_cupcake::bf_creamIcingCount = 0;
int dataEntry_cupcake::bf_creamIcingFruitCount = 0;
int dataEntry_cupcake::bf_creamIcingTopCount = 0;
int dataEntry_cupcake::bf_creamIcingTopFruitCount = 0;
int dataEntry_cupcake::bf_fruitCount = 0;
int dataEntry_cupcake::pudding1 = 0;
int dataEntry_cupcake::customerWithOrder1 = 0;
int dataEntry_cupcake::customerWithOrder2 = 0;
int dataEntry_cupcake::targetType = 0;
int dataEntry_cupcake::customersGenerated = 0;
int dataEntry_cupcake::custtomerCanLost = 4;

FC_REGISTER_STATIC(dataEntry_cupcake, targetType)
FC_REGISTER_STATIC(dataEntry_cupcake, customersGenerated)
FC_REGISTER_STATIC(dataEntry_cupcake, custtomerCanLost)
FC_REGISTER_STATIC(dataEntry_cupcake, customerWithOrder1)
FC_REGISTER_STATIC(dataEntry_cupcake, customerWithOrder2)

int& dataEntry_cupcake::kindCount(int kind) {
    // Slot k - 1 belongs to kind k, the same order as the table row's kinds, so the two must be
    // kept in step.
    static int* const fields[kKinds] = {
        &bf_count,
        &bf_creamCount,
        &bf_creamTopCount,
        &bf_creamFruitCount,
        &bf_creamTopFruitCount,
        &bf_icingCount,
        &bf_icingTopCount,
        &bf_icingFruitCount,
        &bf_icingTopFruitCount,
        &bf_creamIcingCount,
        &bf_creamIcingFruitCount,
        &bf_creamIcingTopCount,
        &bf_creamIcingTopFruitCount,
        &bf_fruitCount,
        &pudding1,
    };
    // A kind out of range lands on the nearest field: 0 gives bf_count and 16 gives pudding1.
    return *fields[std::clamp(kind, 1, kKinds) - 1];
}

int dataEntry_cupcake::levelNo() {
    const int lv = level_cupcake::selected_level;
    if (lv >= 1 && lv <= kLevelCount) return lv;
    const int clamped = std::clamp(lv, 1, kLevelCount);
    fc::Log::warning("cupcake level " + std::to_string(lv) + " does not exist; playing level " +
                     std::to_string(clamped));
    // Written back so that the level label, the unlock and the stars go by the level really
    // played.
    level_cupcake::selected_level = clamped;
    return clamped;
}

int dataEntry_cupcake::allowedSeconds(int level) {
    const CupcakeLevelRow& row = kCupcakeLevels[size_t(std::clamp(level, 1, kLevelCount) - 1)];
    // Each customer of a wave adds a little time, more in the early levels.
    const int perCustomer = level <= 20 ? 3 : level <= 40 ? 2 : 1;
    // At level 25 a row of 1 min 30 s with 10 customers gives 90 + 10 * 2 = 110 seconds.
    return row.minutes * 60 + row.seconds + row.customers * perCustomer;
}

void dataEntry_cupcake::awake() {
    // A later wave does not pass through here, so a refill leaves customersGenerated running.
    customersGenerated = 0;
    targetType = 0;
    levelDetails_mode1();
}

void dataEntry_cupcake::update() {
    if (!customer_generatorCupcake::regenerateCustomers) return;
    levelDetails_mode1();
    customer_generatorCupcake::regenerateCustomers = false;
}

void dataEntry_cupcake::levelDetails_mode1() {
    customersCupcake::customerLost = 0;
    for (int k = 1; k <= kKinds; ++k) kindCount(k) = 0;
    const int lv = levelNo();
    const CupcakeLevelRow& row = kCupcakeLevels[size_t(lv - 1)];
    manager::levelTarget = row.target;
    manager::levelTimeMint = row.minutes;
    manager::levelTimeSec = row.seconds;
    manager::totalCustomers = row.customers;
    customerWithOrder1 = row.withOrder1;
    customerWithOrder2 = row.withOrder2;
    targetType = row.targetType;
    for (int k = 1; k <= kKinds; ++k) kindCount(k) = row.kinds[size_t(k - 1)];
    // Type 6 tolerates no loss. For types 3 and 5 the limit is compared with >=, so the fourth
    // lost customer fails the level.
    custtomerCanLost = targetType == 6 ? 0 : 4;

    // Replaces the row's bare time set above: 144 seconds become 2 and 24.
    const int t = allowedSeconds(lv);
    manager::levelTimeMint = t / 60;
    manager::levelTimeSec = t % 60;

    // Both lists are built from the counts stored above, so these calls come last.
    arrangeCustomerOrderNo();
    arrangeCustomerItemNo();
}

namespace {
// Every entry, left-overs of earlier waves included, takes part in the shuffle.
void shuffle(std::vector<int>& list) {
    // A signed size keeps n - 1 at -1 for an empty list, and the loop does not run.
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n - 1; ++i) std::swap(list[size_t(i)], list[size_t(fc::Random::range(i, n))]);
}
}  // namespace

void dataEntry_cupcake::arrangeCustomerOrderNo() {
    // Counts of 3 and 2 append 1, 1, 1, 2, 2. The max keeps a negative count from turning into a
    // huge size.
    custOrderNO.insert(custOrderNO.end(), size_t(std::max(0, customerWithOrder1)), 1);
    custOrderNO.insert(custOrderNO.end(), size_t(std::max(0, customerWithOrder2)), 2);
    shuffle(custOrderNO);
}

void dataEntry_cupcake::arrangeCustomerItemNo() {
    // Two of kind 1 and one of kind 4 append 1, 1, 4 before the shuffle.
    for (int k = 1; k <= kKinds; ++k) custItemNO.insert(custItemNO.end(), size_t(std::max(0, kindCount(k))), k);
    shuffle(custItemNO);
}
