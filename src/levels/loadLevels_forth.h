#pragma once

#include "LevelLoaderCore.h"
#include "platform/engine/Ref.h"

class DataEntry_forth;
class showLevelPrompt_forth;

// Runs one sea-food restaurant level on "levelLoader": its table row through `DataEntry_forth`, then the
// shared clock, decision and result. There is no intro and no tutorial: the clock starts with the scene.
class loadLevels_forth : public LevelLoaderCore {
    FC_COMPONENT(loadLevels_forth)
public:
    static constexpr int kLastLevel = 60;
    static constexpr const char* kUnlockKey = "Level_no_array_forth";
    static constexpr const char* kStarKey = "Level_star_array_forth";

    static bool isLevelComplete;
    // Nothing in this restaurant freezes play; only the pause prompt and the dessert shop stop time.
    static bool isStoreOpenInGamePlay;

    fc::Ref<DataEntry_forth> DES;

    // True when the level needs nothing, or what it needs is bought.
    static bool requirementMetFor(int levelNo);

protected:
    int& selectedLevel() override;
    int& levelCash() override;
    bool& levelComplete() override { return isLevelComplete; }
    bool& playFrozen() override { return isStoreOpenInGamePlay; }
    bool& allCustomersDone() override;
    int lastLevel() const override { return kLastLevel; }
    const char* playScene() const override { return "forth_gamePlay"; }
    const char* levelScreen() const override { return "levelScreen_forth"; }
    const char* shopScene() const override { return "store_forth"; }
    bool requirementMet(int levelNo) const override { return requirementMetFor(levelNo); }
    int unlocked(int levelNo) override;
    void saveUnlock(int levelNo) override;
    void saveStars(int levelNo, int stars) override;
    LevelPromptPanel* levelPrompt() const override;
    void prepareLevel() override;
    void startPlay() override;

private:
    fc::Ref<showLevelPrompt_forth> levelPrompt_;
};
