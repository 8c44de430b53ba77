/*
 * Turns the selected level's table row into what the game plays with: targets, customer count and
 * time go into manager, and item counts become two shuffled lists. An item code from 0 to 22 ties
 * the parts together, since countOf, dishName and the template children in all_Item all use it as
 * their index. awake loads the templates that cloneEntry later copies, while dataEntry fills the
 * numbers and then calls SetData and arrangeCustomerOrderNo.
 */
#include "DataEntry_forth.h"

#include <algorithm>
#include <utility>

#include "SeaFoodLevelTable.h"
#include "core/manager.h"
#include "menus/level_forth.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"

FC_REGISTER_COMPONENT(DataEntry_forth)

void DataEntry_forth::describe(fc::Fields& f) { f.field("OrderMode_forth", OrderMode_forth); }

void DataEntry_forth::awake() {
    // Sized before the template is looked for, so a missing one leaves empty slots and cloneEntry
    // returns nullptr.
    all_Item.assign(30, {});
    if (!fc::Resources::exists(OrderMode_forth)) {
        fc::Log::warning("no order template " + OrderMode_forth + "; customers order nothing");
        return;
    }
    fc::GameObject* clone = fc::Resources::instantiate(OrderMode_forth);
    order_1 = clone->ref();
    totalItems = clone->childCount();
    find_AllItems();
    // The clone stays alive but hidden, because all_Item refers to its children.
    clone->setActive(false);
}

// A child's position in the template is its item code, so reordering the children changes which
// dish a code gives. Children past the slots are ignored.
void DataEntry_forth::find_AllItems() {
    fc::GameObject* clone = order_1.get();
    if (!clone) return;
    for (int i = 0; i < clone->childCount() && i < static_cast<int>(all_Item.size()); ++i)
        all_Item[size_t(i)] = clone->childAt(i)->ref();
}

std::string DataEntry_forth::dishName(int code) {
    if (code >= 0 && code <= 2) return "food" + std::to_string(code + 1);
    // Four toppings per food: code 9 gives (9 - 3) / 4 + 1 = 2 and (9 - 3) % 4 + 1 = 3, so
    // "food2+topping3".
    if (code >= 3 && code <= 14)
        return "food" + std::to_string((code - 3) / 4 + 1) + "+topping" + std::to_string((code - 3) % 4 + 1);
    if (code == 15) return "pizzaBase";
    if (code >= 16 && code <= 18) return "pizzaBase+topping" + std::to_string(code - 15);
    if (code >= 19 && code <= 20) return "juice" + std::to_string(code - 18);
    if (code >= 21 && code <= 22) return "candy" + std::to_string(code - 20);
    return {};
}

int* DataEntry_forth::countOf(int code) {
    // The order here is the item code and has to stay in step with dishName and the template's
    // children.
    int* fields[kItemCodes] = {&seaFood1_count,   &seaFood2_count,   &seaFood3_count,   &seaFood1T1_count,
                               &seaFood1T2_count, &seaFood1T3_count, &seaFood1T4_count, &seaFood2T1_count,
                               &seaFood2T2_count, &seaFood2T3_count, &seaFood2T4_count, &seaFood3T1_count,
                               &seaFood3T2_count, &seaFood3T3_count, &seaFood3T4_count, &pizza_count,
                               &pizzaT1_count,    &pizzaT2_count,    &pizzaT3_count,    &coldrink1_count,
                               &coldrink2_count,  &candy1_count,     &candy2_count};
    return code >= 0 && code < kItemCodes ? fields[code] : nullptr;
}

fc::GameObject* DataEntry_forth::cloneEntry(int code, fc::GameObject* parent) const {
    fc::GameObject* tmpl =
        code >= 0 && code < static_cast<int>(all_Item.size()) ? all_Item[size_t(code)].get() : nullptr;
    if (!tmpl) return nullptr;
    // The entry is built anew with name, tag, scale and sprite only; the template's children and
    // other components are not carried over.
    fc::GameObject* entry = fc::GameObject::create(tmpl->name(), parent);
    entry->setTag(tmpl->tag());
    entry->setLocalScale(tmpl->localScale());
    if (auto* from = tmpl->getComponent<fc::SpriteRenderer>()) {
        auto* to = entry->addComponent<fc::SpriteRenderer>();
        to->sprite = from->sprite;
        to->size = from->size;
        to->sortingOrder = from->sortingOrder;
        to->color = from->color;
        to->caption = from->caption;
    }
    return entry;
}

void DataEntry_forth::initialValue() {
    time_total = 0;
    for (int code = 0; code < kItemCodes; ++code) *countOf(code) = 0;
    pizza_count = pizzaT1_count = pizzaT2_count = pizzaT3_count = 0;
    // These group totals have no item code, so the loop over countOf does not reach them.
    seaFood_count = seaFoodT1_count = seaFoodT2_count = seaFoodT3_count = seaFoodT4_count = 0;
}

// The second part takes the remainder, so the two add up to value: 5 with a draw of 2 gives 2 and
// 3.
void DataEntry_forth::divideInto2(int value, int& first, int& second) {
    first = value > 0 ? fc::Random::range(0, value) : 0;
    second = value - first;
}

// The second draw is made from what the first left: 7 with draws of 3 and 1 gives 3, 1 and 3.
void DataEntry_forth::divideInto3(int value, int& first, int& second, int& third) {
    first = value > 0 ? fc::Random::range(0, value) : 0;
    second = value - first > 0 ? fc::Random::range(0, value - first) : 0;
    third = value - first - second;
}

// The cut grows at levels 8, 16 and 31: 200 table seconds stay 200 at level 7 and become 150 at
// level 16.
int DataEntry_forth::playedSeconds(int levelNo, int tableSeconds) {
    if (levelNo <= 7) return tableSeconds;
    if (levelNo <= 15) return tableSeconds - 30;
    if (levelNo <= 30) return tableSeconds - 50;
    return tableSeconds - 60;
}

void DataEntry_forth::dataEntry() {
    initialValue();
    int levelNo = level_forth::selected_level;
    if (levelNo < 1 || levelNo > kLevels) {
        const int clamped = std::clamp(levelNo, 1, kLevels);
        fc::Log::warning("level " + std::to_string(levelNo) + " does not exist; playing level " +
                         std::to_string(clamped));
        // The clamped number is written back, so later readers of selected_level see the level
        // that is really played: 0 becomes 1, 75 becomes 60.
        level_forth::selected_level = levelNo = clamped;
    }
    const SeaFoodLevelRow& row = kSeaFoodLevels[size_t(levelNo - 1)];
    manager::levelMaximumMoney = row.maxMoney;
    manager::levelTarget = row.target;
    manager::totalCustomers = row.customers;
    time_total = row.seconds;
    customerWithOrder1 = row.withOrder[0];
    customerWithOrder2 = row.withOrder[1];
    customerWithOrder3 = row.withOrder[2];
    pizza_count = row.pizza[0];
    pizzaT1_count = row.pizza[1];
    pizzaT2_count = row.pizza[2];
    pizzaT3_count = row.pizza[3];
    seaFood_count = row.seaFood[0];
    seaFoodT1_count = row.seaFood[1];
    seaFoodT2_count = row.seaFood[2];
    seaFoodT3_count = row.seaFood[3];
    seaFoodT4_count = row.seaFood[4];
    coldrink1_count = row.juice[0];
    coldrink2_count = row.juice[1];
    candy1_count = row.candy[0];
    candy2_count = row.candy[1];

    // Kind k of group g (plain, topping 1 to 4) is code g == 0 ? k - 1 : 3 + 4 (k - 1) + g - 1.
    const int totals[5] = {seaFood_count, seaFoodT1_count, seaFoodT2_count, seaFoodT3_count, seaFoodT4_count};
    // For example kind(2, 3) is code 3 + 4 + 2 = 9, seaFood2T3_count.
    auto kind = [this](int k, int g) -> int& { return *countOf(g == 0 ? k - 1 : 3 + 4 * (k - 1) + g - 1); };
    // Up to level 4 the plain total goes to the first kind alone; up to level 27 two kinds share
    // each total, and after that three. A group with a total of 0 keeps the zeros from
    // initialValue.
    if (levelNo <= 4) {
        seaFood1_count = seaFood_count;
    } else if (levelNo <= 27) {
        for (int g = 0; g < 5; ++g)
            if (totals[g] > 0) divideInto2(totals[g], kind(1, g), kind(2, g));
    } else {
        for (int g = 0; g < 5; ++g)
            if (totals[g] > 0) divideInto3(totals[g], kind(1, g), kind(2, g), kind(3, g));
    }

    // The cut comes before the split into minutes and seconds: 150 seconds left give 2 and 30.
    time_total = playedSeconds(levelNo, time_total);
    manager::levelTimeMint = time_total / 60;
    manager::levelTimeSec = time_total % 60;
    SetData();
    arrangeCustomerOrderNo();
}

// Each code is appended as often as its count, so counts of 2 for code 0 and 1 for code 3 give 0,
// 0, 3 before the shuffle. The counts must be final by now.
void DataEntry_forth::SetData() {
    for (int code = 0; code < kItemCodes; ++code) itemsArray.insert(itemsArray.end(), *countOf(code), code);
    const int n = static_cast<int>(itemsArray.size());
    for (int i = 0; i < n; ++i) std::swap(itemsArray[size_t(i)], itemsArray[size_t(fc::Random::range(i, n))]);
}

// The stored value is one less than the number in the field's name: 2, 1 and 1 customers give 0,
// 0, 1, 2 before the shuffle.
void DataEntry_forth::arrangeCustomerOrderNo() {
    custOrderNO.insert(custOrderNO.end(), customerWithOrder1, 0);
    custOrderNO.insert(custOrderNO.end(), customerWithOrder2, 1);
    custOrderNO.insert(custOrderNO.end(), customerWithOrder3, 2);
    // The last position is not visited.
    const int n = static_cast<int>(custOrderNO.size());
    for (int i = 0; i < n - 1; ++i) std::swap(custOrderNO[size_t(i)], custOrderNO[size_t(fc::Random::range(i, n))]);
}
