#pragma once

#include <string>
#include <vector>

#include "LevelLoaderCore.h"
#include "platform/engine/Ref.h"

class showLevelPrompt;

// Runs one breakfast-bar level on "levelLoader": its table row and item lists, the shutter intro and the
// guided first play, then the shared clock, decision and result.
class loadLevels : public LevelLoaderCore {
    FC_COMPONENT(loadLevels)
public:
    // The level has been decided, won or failed.
    static bool isLevelComplete;
    // Play is frozen while a tutorial step shows.
    static bool isStoreOpenInGamePlay;

    bool temp1 = false;
    std::vector<int> itemsArray;
    std::vector<int> custOrderNO;

    void awake() override;

    // The level table.
    void initial_itemsValue();
    void dataEntry();
    void arrangeCustomerOrderNo();
    void SetData();
    void ShuffleList();

protected:
    int& selectedLevel() override;
    int& levelCash() override;
    bool& levelComplete() override { return isLevelComplete; }
    bool& playFrozen() override { return isStoreOpenInGamePlay; }
    bool& allCustomersDone() override;
    int lastLevel() const override;
    const char* playScene() const override { return "mode1_new"; }
    const char* levelScreen() const override { return "home"; }
    const char* shopScene() const override { return "store"; }
    bool requirementMet(int levelNo) const override;
    int unlocked(int levelNo) override;
    void saveUnlock(int levelNo) override;
    void saveStars(int levelNo, int stars) override;
    LevelPromptPanel* levelPrompt() const override;
    void prepareLevel() override;
    void startPlay() override;
    bool beforeDecision() override;
    bool countsFirstLevelAndEarnings() const override { return true; }
    bool bannerOnHome() const override { return false; }
    void reloadLevel() override;

private:
    fc::Routine shutter_open();
    fc::Routine burn_tut();

    fc::Ref<showLevelPrompt> levelPrompt_;
    fc::Ref<fc::GameObject> levelTarget_;
};
