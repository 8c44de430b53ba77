/*
 * Loads one level of the table into manager and into two shuffled lists, one of order sizes and
 * one of item codes. An item code from 0 to 9 is the shared index of the dish names, the count
 * fields, the row's items and the template's children. awake prepares the templates; dataEntry
 * sets the numbers and must finish the counts before SetData and arrangeCustomerOrderNo expand
 * them.
 */
#include "DataEntry_saladBar.h"

#include <algorithm>
#include <utility>

#include "SaladBarLevelTable.h"
#include "core/manager.h"
#include "menus/level_saladBar.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"

FC_REGISTER_COMPONENT(DataEntry_saladBar)

namespace {
// More slots than item codes, so every code has a slot even when the template has fewer children.
constexpr int kTemplateSlots = 30;
}  // namespace

const char* DataEntry_saladBar::dishNameOf(int code) {
    // Same order as the fields in countOf; a new dish needs its place in both and a larger
    // kItemCodes.
    static const char* const kNames[kItemCodes] = {"roti",   "roti+salad", "roti+nodle", "roti+nacho", "candy1",
                                                   "candy2", "candy3",     "frenchFry",  "tea",        "hotTea"};
    return code >= 0 && code < kItemCodes ? kNames[code] : "";
}

int DataEntry_saladBar::levelSeconds(int levelNo) {
    // Only the row lookup is clamped, while the cut follows the number as given: level 0 reads the
    // first row uncut, and level 16 with 200 seconds gives 150.
    const int seconds = kSaladBarLevels[std::clamp(levelNo, 1, kLevelCount) - 1].seconds;
    if (levelNo <= 7) return seconds;
    if (levelNo <= 15) return seconds - 30;
    if (levelNo <= 30) return seconds - 50;
    return seconds - 60;
}

void DataEntry_saladBar::describe(fc::Fields& f) { f.field("OrderMode_saladBar", OrderMode_saladBar); }

void DataEntry_saladBar::awake() {
    all_Item.assign(kTemplateSlots, {});
    if (OrderMode_saladBar.empty() || !fc::Resources::exists(OrderMode_saladBar)) {
        fc::Log::warning("DataEntry_saladBar: no order template \"" + OrderMode_saladBar + "\"");
        return;
    }
    // The clone hangs under this component's object and is hidden once its children are recorded.
    fc::GameObject* clone = fc::Resources::instantiate(OrderMode_saladBar, gameObject());
    order_1 = clone->ref();
    totalItems = clone->childCount();
    find_AllItems();
    clone->setActive(false);
}

void DataEntry_saladBar::find_AllItems() {
    fc::GameObject* clone = order_1.get();
    if (!clone) return;
    for (int i = 0; i < clone->childCount() && i < kTemplateSlots; ++i) all_Item[size_t(i)] = clone->childAt(i)->ref();
}

// Gives an empty name for a code outside the slots, a slot never filled, or an object that no
// longer exists.
std::string DataEntry_saladBar::templateName(int code) const {
    if (code < 0 || code >= int(all_Item.size())) return {};
    fc::GameObject* t = all_Item[size_t(code)].get();
    return t ? t->name() : std::string();
}

int* DataEntry_saladBar::countOf(int code) {
    int* counts[kItemCodes] = {&roti_count,   &rotiSalad_count, &rotiNodle_count, &rotiNacho_count, &candy1_count,
                               &candy2_count, &candy3_count,    &fry_count,       &tea_count,       &hotTea_count};
    return code >= 0 && code < kItemCodes ? counts[code] : nullptr;
}

// Clears the time and the item counts; the two lists are left as they are.
void DataEntry_saladBar::initialValue() {
    time_total = 0;
    for (int code = 0; code < kItemCodes; ++code) *countOf(code) = 0;
}

void DataEntry_saladBar::dataEntry() {
    initialValue();
    int levelNo = level_saladBar::selected_level;
    if (levelNo < 1 || levelNo > kLevelCount) {
        const int clamped = std::clamp(levelNo, 1, kLevelCount);
        fc::Log::warning("salad bar level " + std::to_string(levelNo) + " does not exist; playing level " +
                         std::to_string(clamped));
        // Stored back so that the menu's selected level agrees with the row used below; 61 becomes
        // 60.
        level_saladBar::selected_level = levelNo = clamped;
    }
    // Rows start at 0 and levels at 1, so the clamp above keeps this index in range.
    const SaladBarLevelRow& row = kSaladBarLevels[levelNo - 1];
    manager::levelMaximumMoney = row.maxMoney;
    manager::levelTarget = row.target;
    manager::totalCustomers = row.customers;
    customerWithOrder1 = row.withOrder[0];
    customerWithOrder2 = row.withOrder[1];
    customerWithOrder3 = row.withOrder[2];
    for (int code = 0; code < kItemCodes; ++code) *countOf(code) = row.items[code];
    time_total = levelSeconds(levelNo);
    // levelSeconds has already taken off the cut: 150 gives 2 minutes and 30 seconds.
    manager::levelTimeMint = time_total / 60;
    manager::levelTimeSec = time_total % 60;
    SetData();
    arrangeCustomerOrderNo();
}

void DataEntry_saladBar::SetData() {
    for (int code = 0; code < kItemCodes; ++code) itemsArray.insert(itemsArray.end(), *countOf(code), code);
    const int n = static_cast<int>(itemsArray.size());
    // Each position swaps with itself or a later one, so the shuffle keeps the number of each
    // code.
    for (int i = 0; i < n; ++i) std::swap(itemsArray[i], itemsArray[fc::Random::range(i, n)]);
}

// Orders of one, two and three are stored as 0, 1 and 2. The loop stops before the last position,
// which could only swap with itself.
void DataEntry_saladBar::arrangeCustomerOrderNo() {
    custOrderNO.insert(custOrderNO.end(), customerWithOrder1, 0);
    custOrderNO.insert(custOrderNO.end(), customerWithOrder2, 1);
    custOrderNO.insert(custOrderNO.end(), customerWithOrder3, 2);
    const int n = static_cast<int>(custOrderNO.size());
    for (int i = 0; i < n - 1; ++i) std::swap(custOrderNO[i], custOrderNO[fc::Random::range(i, n)]);
}
