/*
 * Supplies the salad bar's scenes, purchase settings and level offers to the shared prompt. Food
 * offers set a flag, machine offers set a count of one, and candy offers add nine portions and set
 * a flag.
 */
#include "showLevelPrompt_saladBar.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(showLevelPrompt_saladBar)

LevelPromptPanel::Scenes showLevelPrompt_saladBar::scenes() const {
    return {"levelScreen_saladbar", "saladBar_gameplay", "store_saladBar"};
}
LevelPromptPanel::Purchase showLevelPrompt_saladBar::purchase() const { return {true, true}; }

// The two machine offers pass false to get the closing behaviour described below. The three
// candies spell out the default true only to reach the last field, which names the same flag their
// writes set. The table is static so that the returned span stays valid.
std::span<const LevelPromptPanel::Offer> showLevelPrompt_saladBar::offers() const {
    // After a machine the prompt only closes: the player presses the level again, which now starts.
    static const std::vector<Offer> kOffers = {
        {4, "buy_salad", 2500, {{"isSalad_Bought_saladBar", Write::set, 1}}},
        {11, "buy_hotTeaMachine", 3500, {{"hotTeaCount_saladBar", Write::set, 1}}, false},
        {16, "buy_noodle", 2700, {{"isNodle_Bought_saladBar", Write::set, 1}}},
        {21,
         "buy_candy1",
         500,
         {{"isCandy1_count_saladBar", Write::add, 9}, {"isCandy1_Bought_saladBar", Write::set, 1}},
         true,
         "isCandy1_Bought_saladBar"},
        {27, "buy_nacho", 3000, {{"isNacho_Bought_saladBar", Write::set, 1}}},
        {31, "buy_fryMachine", 1800, {{"frenchFryCount_saladBar", Write::set, 1}}, false},
        {40,
         "buy_candy2",
         1500,
         {{"isCandy2_count_saladBar", Write::add, 9}, {"isCandy2_Bought_saladBar", Write::set, 1}},
         true,
         "isCandy2_Bought_saladBar"},
        {45,
         "buy_candy3",
         3000,
         {{"isCandy3_count_saladBar", Write::add, 9}, {"isCandy3_Bought_saladBar", Write::set, 1}},
         true,
         "isCandy3_Bought_saladBar"},
    };
    return kOffers;
}
