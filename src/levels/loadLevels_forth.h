#pragma once

#include "PlayLevelLoader.h"

class DataEntry_forth;

// Runs one sea-food restaurant level on "levelLoader" from its table `DataEntry_forth`.
class loadLevels_forth : public PlayLevelLoader {
    FC_COMPONENT(loadLevels_forth)
public:
    // After customers and cash notes in every step, so that a customer who pays at time-out has paid
    // before the level is decided.
    static constexpr int kExecutionOrder = 100;
    static constexpr int kLastLevel = 60;
    static constexpr const char* kUnlockKey = "Level_no_array_forth";
    static constexpr const char* kStarKey = "Level_star_array_forth";

    static bool isLevelComplete;
    // Nothing in this restaurant freezes play; only the pause prompt and the dessert shop stop time.
    static bool isStoreOpenInGamePlay;

    fc::Ref<DataEntry_forth> DES;

    // The item a level needs before it may be played; true for levels that need none.
    static bool requirementMetFor(int levelNo);

protected:
    Names names() const override;
    int& selectedLevel() const override;
    int& levelCash() const override;
    bool& allCustomersDone() const override;
    bool& levelComplete() const override { return isLevelComplete; }
    bool& playFrozen() const override { return isStoreOpenInGamePlay; }
    void fillLevel() override;
    LevelPromptPanel* findPrompt(fc::GameObject& panel) const override;
    bool requirementMet(int levelNo) const override { return requirementMetFor(levelNo); }
};
