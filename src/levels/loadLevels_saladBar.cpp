/*
 * Supplies PlayLevelLoader with what is particular to the salad bar: names, save keys, the level
 * table and the items some levels need. State such as the selected level and the cash stays in the
 * statics of other classes and is passed on by reference, so both sides work on the same variable.
 */
#include "loadLevels_saladBar.h"

#include "DataEntry_saladBar.h"
#include "customers/customer_generator_saladBar.h"
#include "customers/onCashClick_saladBar.h"
#include "menus/level_saladBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "shops/showLevelPrompt_saladBar.h"

FC_REGISTER_COMPONENT(loadLevels_saladBar)

bool loadLevels_saladBar::isLevelComplete = false;
bool loadLevels_saladBar::isStoreOpenInGamePlay = false;

FC_REGISTER_STATIC(loadLevels_saladBar, isLevelComplete)
FC_REGISTER_STATIC(loadLevels_saladBar, isStoreOpenInGamePlay)

namespace {
// The last value is true just for levels 11 and 31, whose keys name a count; the other rows name a
// bought flag.
constexpr PlayLevelLoader::Requirement kRequirements[] = {
    {4, "isSalad_Bought_saladBar", false},   {11, "hotTeaCount_saladBar", true},
    {16, "isNodle_Bought_saladBar", false},  {21, "isCandy1_Bought_saladBar", false},
    {27, "isNacho_Bought_saladBar", false},  {31, "frenchFryCount_saladBar", true},
    {40, "isCandy2_Bought_saladBar", false}, {45, "isCandy3_Bought_saladBar", false},
};
}  // namespace

// Static, so it can be asked without a loader object; the requirementMet override forwards here,
// which keeps one answer for both.
bool loadLevels_saladBar::levelRequirementMet(int levelNo) { return requirementIn(kRequirements, levelNo); }

PlayLevelLoader::Names loadLevels_saladBar::names() const {
    return {"saladBar_gameplay", "levelScreen_saladbar", "store_saladBar", kUnlockKey, kStarKey, kLevelCount};
}

int& loadLevels_saladBar::selectedLevel() const { return level_saladBar::selected_level; }
int& loadLevels_saladBar::levelCash() const { return onCashClick_saladBar::currentCashAmount; }
bool& loadLevels_saladBar::allCustomersDone() const { return customer_generator_saladBar::allCustomersDone; }

void loadLevels_saladBar::fillLevel() {
    // DES is set again on every call and is empty when the object has no table, which ends in the
    // warning.
    DES = gameObject()->getComponentRef<DataEntry_saladBar>();
    if (auto* table = DES.get())
        table->dataEntry();
    else
        fc::Log::warning("loadLevels_saladBar: no DataEntry_saladBar on levelLoader");
}

LevelPromptPanel* loadLevels_saladBar::findPrompt(fc::GameObject& panel) const {
    return panel.getComponent<showLevelPrompt_saladBar>();
}
