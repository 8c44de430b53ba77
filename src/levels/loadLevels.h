#pragma once

#include <string>
#include <vector>

#include "PlayLevelLoader.h"
#include "core/PrefCodec.h"

// Runs one breakfast-bar level on "levelLoader": its table row, the shutter intro or the guided first play,
// the clock, pause and resume, the decision from the level cash, the result with stars and saving, and the
// prompt buttons.
class loadLevels : public PlayLevelLoader {
    FC_COMPONENT(loadLevels)
public:
    // After customers and cash notes in every step, so that a customer who pays at time-out has paid
    // before the level is decided.
    static constexpr int kExecutionOrder = 100;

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
    Names names() const override;
    int& selectedLevel() const override;
    int& levelCash() const override;
    bool& allCustomersDone() const override;
    bool& levelComplete() const override { return isLevelComplete; }
    bool& playFrozen() const override { return isStoreOpenInGamePlay; }
    void fillLevel() override;
    LevelPromptPanel* findPrompt(fc::GameObject& panel) const override;
    bool requirementMet(int levelNo) const override;

    void startPlay() override;
    void beforeDecision() override;
    void onSceneObjectsFound() override;
    bool countsFirstLevelAndBonus() const override { return true; }
    void onUnlocksRead(const std::vector<int>& unlocks) override;
    void onStarsKept(const std::vector<int>& stars) override;
    void reloadPlayScene() override;
    bool bannerOnHome() const override { return false; }

private:
    fc::Routine shutter_open();
    fc::Routine burn_tut();
    KeptPrefBool isBurnTutorial_{"isBurnTutorial"};  // looked at every step
};
