/*
 * Fits the shared level flow of PlayLevelLoader to one restaurant by supplying its names, save
 * keys, level table and item requirements. The reference getters hand the base class the static
 * variables of the level menu, the cash handler and the customer generator themselves, so a write
 * through them is seen there too.
 */
#include "loadLevels_forth.h"

#include "DataEntry_forth.h"
#include "core/PrefCodec.h"
#include "customers/customer_generator_forth.h"
#include "customers/onCashClick_forth.h"
#include "menus/level_forth.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"
#include "shops/showLevelPrompt_forth.h"

FC_REGISTER_COMPONENT(loadLevels_forth)

bool loadLevels_forth::isLevelComplete = false;
bool loadLevels_forth::isStoreOpenInGamePlay = false;

FC_REGISTER_STATIC(loadLevels_forth, isLevelComplete)
FC_REGISTER_STATIC(loadLevels_forth, isStoreOpenInGamePlay)

namespace {

// Level 23 is the one row whose key is read as a count and not as a flag, so requirementMetFor
// tests for that number; moving the row to another level means changing the test as well.
struct Requirement {
    int levelNo;
    const char* key;
};
constexpr Requirement kRequirements[] = {
    {3, "isCandy1_Bought_forth"},    {5, "isfood2Bought_forth"},     {6, "ispizzaMachine_Bought_forth"},
    {9, "ispizzaTop1_Bought_forth"}, {11, "isTopping1Bought_forth"}, {13, "ispizzaTop2_Bought_forth"},
    {15, "isTopping2Bought_forth"},  {17, "isTopping3Bought_forth"}, {19, "ispizzaTop3_Bought_forth"},
    {21, "isCandy2_Bought_forth"},   {23, "tea_count_forth"},        {25, "isTopping4Bought_forth"},
    {28, "isfood3Bought_forth"},
};

}  // namespace

bool loadLevels_forth::requirementMetFor(int levelNo) {
    // Level 4, for example, matches no row, so the loop runs out and the level needs nothing.
    for (const auto& r : kRequirements) {
        if (r.levelNo != levelNo) continue;
        // The second juice machine: any count but exactly the one machine every player starts with.
        if (levelNo == 23) return fc::Prefs::getInt(r.key) != 1;
        return PrefCodec::loadBool(r.key);
    }
    return true;
}

PlayLevelLoader::Names loadLevels_forth::names() const {
    return {"forth_gamePlay", "levelScreen_forth", "store_forth", kUnlockKey, kStarKey, kLastLevel};
}

int& loadLevels_forth::selectedLevel() const { return level_forth::selected_level; }
int& loadLevels_forth::levelCash() const { return onCashClick_forth::currentCashAmount; }
bool& loadLevels_forth::allCustomersDone() const { return customer_generator_forth::allCustomersDone; }

void loadLevels_forth::fillLevel() {
    // Without the table component a warning is logged and no level data is filled in.
    DES = gameObject()->getComponentRef<DataEntry_forth>();
    if (auto* table = DES.get())
        table->dataEntry();
    else
        fc::Log::warning("loadLevels_forth: no DataEntry_forth on levelLoader");
}

LevelPromptPanel* loadLevels_forth::findPrompt(fc::GameObject& panel) const {
    return panel.getComponent<showLevelPrompt_forth>();
}
