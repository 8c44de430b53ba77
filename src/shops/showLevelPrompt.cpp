/*
 * Supplies the breakfast bar's data to the shared level prompt: its three scenes, its purchase
 * settings and a table of what is offered at which level. An offer ties a level and a button
 * operation to a price and the preference writes that deliver the item. The behaviour itself comes
 * from the base class.
 */
#include "showLevelPrompt.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(showLevelPrompt)

LevelPromptPanel::Scenes showLevelPrompt::scenes() const { return {"home", "mode1_new", "store"}; }
LevelPromptPanel::Purchase showLevelPrompt::purchase() const { return {true, true}; }

// The table is static because the returned span only points at it; a local vector would be gone on
// return.
std::span<const LevelPromptPanel::Offer> showLevelPrompt::offers() const {
    // Machines are set to exactly one; desserts come nine portions at a time.
    static const std::vector<Offer> kOffers = {
        {3, "buy_redSas", 100, {{"is_redSas_bought", Write::set, 1}}},
        {5, "buy_lemonTeaDispenser", 200, {{"LemonTeaMachine_quantity", Write::set, 1}}},
        {8, "buy_cupcake", 250, {{"cupcake_quantity", Write::add, 9}, {"isCupcakeBought", Write::set, 1}}},
        {10, "buy_gujia", 250, {{"gujia_quantity", Write::add, 9}, {"isGujiaBought", Write::set, 1}}},
        {12, "buy_yellowSas", 350, {{"is_yellowSas_bought", Write::set, 1}}},
        {17, "buy_lemonTeaDispenser2", 700, {{"DrinkMachine_quantity", Write::set, 1}}},
        {21, "buy_corn", 1200, {{"corn_quantity", Write::add, 9}, {"isCornBought", Write::set, 1}}},
        {27, "buy_greenSas", 2000, {{"is_greenSas_bought", Write::set, 1}}},
        {34, "buy_cake", 1500, {{"cake_quantity", Write::add, 9}, {"isCakeBought", Write::set, 1}}},
        {42, "buy_sandwich", 3000, {{"sandwich_quantity", Write::add, 9}, {"isSandwichBought", Write::set, 1}}},
    };
    return kOffers;
}
