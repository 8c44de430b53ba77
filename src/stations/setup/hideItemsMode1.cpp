/*
 * Applies the breakfast bar's purchases to the scene at start. Counts show the first so many
 * objects of a list, flags switch single objects, and the cold drink machine swaps with its lock.
 * Nothing is watched afterwards, so a preference changed later has no effect here until start runs
 * again.
 */
#include "hideItemsMode1.h"

#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(hideItemsMode1)

namespace {
// Lets a scene list be shorter than the fixed loops below expect; the surplus indexes do nothing.
void show(const std::vector<fc::Ref<fc::GameObject>>& v, size_t i, bool on) {
    if (i < v.size()) fc::setActive(v[i], on);
}
}  // namespace

void hideItemsMode1::describe(fc::Fields& f) {
    f.field("toasters", toasters);
    f.field("honeyTeaMachine", honeyTeaMachine);
    f.field("lemonTeaMachine", lemonTeaMachine);
    f.field("coldDrink", coldDrink);
    f.field("coldrink_lock", coldrink_lock);
    f.field("bread_toppings", bread_toppings);
    f.field("breadPlate_lock", breadPlate_lock);
    f.field("cupcake_bowl", cupcake_bowl);
    f.field("gujia_bowl", gujia_bowl);
    f.field("corn_bowl", corn_bowl);
    f.field("sandwich_bowl", sandwich_bowl);
    f.field("cake_bowl", cake_bowl);
}

void hideItemsMode1::machinesByCount(const std::vector<fc::Ref<fc::GameObject>>& machines, int count) {
    if (count < 1 || count > 3) return;
    for (int i = 0; i < 3; ++i) show(machines, i, i < count);
}

void hideItemsMode1::start() {
    machinesByCount(toasters, fc::Prefs::getInt("ToasterMachine_quantity"));
    machinesByCount(honeyTeaMachine, fc::Prefs::getInt("HoneyTeaMachine_quantity"));

    int lemon = fc::Prefs::getInt("LemonTeaMachine_quantity");
    // Unlike machinesByCount, this accepts 0, which hides both machines; 1 shows the first only,
    // and anything above 2 changes nothing.
    if (lemon >= 0 && lemon <= 2)
        for (int i = 0; i < 2; ++i) show(lemonTeaMachine, i, i < lemon);

    bool drink = fc::Prefs::getInt("DrinkMachine_quantity") != 0;
    fc::setActive(coldDrink, drink);
    fc::setActive(coldrink_lock, !drink);

    const char* sauces[] = {"is_yellowSas_bought", "is_redSas_bought", "is_greenSas_bought"};
    // The slot in bread_toppings must match the key's place in sauces.
    for (int i = 0; i < 3; ++i) show(bread_toppings, i, prefFlag(sauces[i]));

    // Only the bought places lose their lock; the others stay as the scene has them.
    int plates = fc::Prefs::getInt("breadPlate_Number");
    // With plates at 2, locks 0 and 1 are hidden; a count above the list's size stops at its end,
    // and 0 or less hides none.
    for (int i = 0; i < plates && i < static_cast<int>(breadPlate_lock.size()); ++i) show(breadPlate_lock, i, false);

    fc::setActive(cupcake_bowl, prefFlag("isCupcakeBought"));
    fc::setActive(gujia_bowl, prefFlag("isGujiaBought"));
    fc::setActive(corn_bowl, prefFlag("isCornBought"));
    fc::setActive(sandwich_bowl, prefFlag("isSandwichBought"));
    fc::setActive(cake_bowl, prefFlag("isCakeBought"));
}
