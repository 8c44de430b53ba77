/*
 * Prices the sea-food restaurant's dishes by name and writes its station times. The dish list is
 * assembled by loops over numbered names, and itemPRICES hands it to the shared named lookup along
 * with the saved row.
 */
#include "itemPrices_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(itemPrices_forth)

using namespace PriceTables;

namespace {

// Names and upgrade keys must match the entry names and saved preferences exactly. For example,
// "food2+topping3" is tied to "mt3UpgradeNo_forth", "juice1" to "drink1UpgradeNo_forth" and
// "candy1" to "rs1UpgradeNo_forth".
std::vector<NamedPrice> buildDishes() {
    std::vector<NamedPrice> d;
    for (int n = 1; n <= 3; ++n) {
        std::string food = "food" + std::to_string(n);
        d.push_back({food, food + "UpgradeNo_forth", kSeaFood});
    }
    // A topped dish is priced by its topping's level alone, whatever the kind's own level.
    for (int n = 1; n <= 3; ++n)
        for (int m = 1; m <= 4; ++m)
            d.push_back({"food" + std::to_string(n) + "+topping" + std::to_string(m),
                         "mt" + std::to_string(m) + "UpgradeNo_forth", kSeaFoodTopped});
    d.push_back({"pizzaBase", "pizzaUpgradeNo_forth", kPizzaBase});
    for (int t = 1; t <= 3; ++t)
        d.push_back({"pizzaBase+topping" + std::to_string(t), "pizzaTopping" + std::to_string(t) + "UpgradeNo_forth",
                     kPizzaTopped});
    for (int j = 1; j <= 2; ++j)
        d.push_back({"juice" + std::to_string(j), "drink" + std::to_string(j) + "UpgradeNo_forth", kJuice});
    for (int c = 1; c <= 2; ++c)
        d.push_back({"candy" + std::to_string(c), "rs" + std::to_string(c) + "UpgradeNo_forth", kCandy});
    return d;
}

}  // namespace

void itemPrices_forth::setTimes() {
    // A better pot cooks faster and burns later: 8 and 10 at level 0 become 4 and 16 at level 4.
    writeTimings({
        {"potUpgradeNo_forth", "potCookingTime_forth", {8, 7, 6, 5, 4}},
        {"potUpgradeNo_forth", "potBurningTime_forth", {10, 12, 13, 14, 16}},
        {"drinkMachine1UpgradeNo_forth", "teaMakingTime_forth", {9, 8, 7, 6, 4}},
        {"drinkMachine2UpgradeNo_forth", "teaMakingTime2_forth", {9, 8, 7, 6, 4}},
        {"pizzaMachineUpgradeNo_forth", "pizzaMakingTime_forth", {10, 8, 7, 6, 4}},
    });
}

int itemPrices_forth::itemPRICES(const std::string& name, int grade) {
    static const std::vector<NamedPrice> kDishes = buildDishes();
    return lookupNamed(item_price, kDishes, name, grade);
}
