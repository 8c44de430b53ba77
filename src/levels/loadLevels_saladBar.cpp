#include "loadLevels_saladBar.h"

#include "DataEntry_saladBar.h"
#include "core/PrefCodec.h"
#include "customers/customer_generator_saladBar.h"
#include "customers/onCashClick_saladBar.h"
#include "menus/LevelRequirements.h"
#include "menus/level_saladBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"
#include "shops/showLevelPrompt_saladBar.h"

FC_REGISTER_COMPONENT(loadLevels_saladBar)

bool loadLevels_saladBar::isLevelComplete = false;
bool loadLevels_saladBar::isStoreOpenInGamePlay = false;

FC_REGISTER_STATIC(loadLevels_saladBar, isLevelComplete)
FC_REGISTER_STATIC(loadLevels_saladBar, isStoreOpenInGamePlay)

bool loadLevels_saladBar::levelRequirementMet(int levelNo) { return LevelRequirements::met(3, levelNo); }

PlayLevelLoader::Names loadLevels_saladBar::names() const {
    return {"saladBar_gameplay", "levelScreen_saladbar", "store_saladBar", kUnlockKey, kStarKey, kLevelCount};
}

int& loadLevels_saladBar::selectedLevel() const { return level_saladBar::selected_level; }
int& loadLevels_saladBar::levelCash() const { return onCashClick_saladBar::currentCashAmount; }
bool& loadLevels_saladBar::allCustomersDone() const { return customer_generator_saladBar::allCustomersDone; }

void loadLevels_saladBar::fillLevel() {
    DES = gameObject()->getComponentRef<DataEntry_saladBar>();
    if (auto* table = DES.get())
        table->dataEntry();
    else
        fc::Log::warning("loadLevels_saladBar: no DataEntry_saladBar on levelLoader");
}

LevelPromptPanel* loadLevels_saladBar::findPrompt(fc::GameObject& panel) const {
    return panel.getComponent<showLevelPrompt_saladBar>();
}
