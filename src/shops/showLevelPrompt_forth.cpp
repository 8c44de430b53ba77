/*
 * Supplies the sea-food restaurant's scenes, purchase settings and level offers to the shared
 * prompt. Most offers set a single bought flag to 1, while the two candies set a flag and add
 * stock as well.
 */
#include "showLevelPrompt_forth.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(showLevelPrompt_forth)

LevelPromptPanel::Scenes showLevelPrompt_forth::scenes() const {
    return {"levelScreen_forth", "forth_gamePlay", "store_forth"};
}
LevelPromptPanel::Purchase showLevelPrompt_forth::purchase() const { return {true, false}; }

// The returned span views a static table that is built on the first call and stays in place.
// "buy_strawshake" has no flag: it sets "tea_count_forth" to 2 outright, whatever was there,
// whereas a candy bought with 3 in stock ends at 11.
std::span<const LevelPromptPanel::Offer> showLevelPrompt_forth::offers() const {
    // Candies come eight portions at a time here. The pizza maker writes only its flag: the play scene
    // gives it its first machine.
    static const std::vector<Offer> kOffers = {
        {3, "buy_candy", 1000, {{"isCandy1_Bought_forth", Write::set, 1}, {"isCandy1_count_forth", Write::add, 8}}},
        {5, "buy_crab", 1000, {{"isfood2Bought_forth", Write::set, 1}}},
        {6, "buy_pizzamaker", 2500, {{"ispizzaMachine_Bought_forth", Write::set, 1}}},
        {9, "buy_carrot", 2500, {{"ispizzaTop1_Bought_forth", Write::set, 1}}},
        {11, "buy_jelepino", 2500, {{"isTopping1Bought_forth", Write::set, 1}}},
        {13, "buy_capsicum", 3500, {{"ispizzaTop2_Bought_forth", Write::set, 1}}},
        {15, "buy_lemon", 3500, {{"isTopping2Bought_forth", Write::set, 1}}},
        {17, "buy_tomato", 3500, {{"isTopping3Bought_forth", Write::set, 1}}},
        {19, "buy_olive", 4000, {{"ispizzaTop3_Bought_forth", Write::set, 1}}},
        {21, "buy_lolopop", 5000, {{"isCandy2_Bought_forth", Write::set, 1}, {"isCandy2_count_forth", Write::add, 8}}},
        {23, "buy_strawshake", 5000, {{"tea_count_forth", Write::set, 2}}},
        {25, "buy_onion", 6000, {{"isTopping4Bought_forth", Write::set, 1}}},
        {28, "buy_prown", 6000, {{"isfood3Bought_forth", Write::set, 1}}},
    };
    return kOffers;
}
