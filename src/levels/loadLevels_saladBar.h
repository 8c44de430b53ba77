#pragma once

#include "PlayLevelLoader.h"

class DataEntry_saladBar;

// Runs one salad-bar level on "levelLoader" from its table `DataEntry_saladBar`.
class loadLevels_saladBar : public PlayLevelLoader {
    FC_COMPONENT(loadLevels_saladBar)
public:
    // After customers and cash notes in every step, so that a customer who pays at time-out has paid
    // before the level is decided.
    static constexpr int kExecutionOrder = 100;
    static constexpr int kLevelCount = 60;
    static constexpr const char* kUnlockKey = "Level_no_arraySaladBar";
    static constexpr const char* kStarKey = "Level_star_arraySaladBar";

    static bool isLevelComplete;
    // Nothing in the salad bar freezes play; only the time scale holds it.
    static bool isStoreOpenInGamePlay;

    fc::Ref<DataEntry_saladBar> DES;

    // The item a level needs before it may be played; true for levels that need none.
    static bool levelRequirementMet(int levelNo);

protected:
    Names names() const override;
    int& selectedLevel() const override;
    int& levelCash() const override;
    bool& allCustomersDone() const override;
    bool& levelComplete() const override { return isLevelComplete; }
    bool& playFrozen() const override { return isStoreOpenInGamePlay; }
    void fillLevel() override;
    LevelPromptPanel* findPrompt(fc::GameObject& panel) const override;
    bool requirementMet(int levelNo) const override { return levelRequirementMet(levelNo); }
};
