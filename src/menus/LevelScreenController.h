#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class LevelGrid;
class LevelPromptPanel;
class LeaderboardScript_New;

// What the four restaurants' level-screen controllers share: a level press stores the level, refuses a
// locked one, asks the unlock prompt when the level's item is missing, and otherwise loads the play
// scene; the back, store and service buttons. Each restaurant's controller fills in its Config.
class LevelScreenController : public fc::Component {
public:
    enum class ServiceButtons { Screens, ClickOnly, None };
    struct Config {
        int mode;
        int* selectedLevel;
        int levels;
        const char* unlockKey;
        std::vector<int>* unlocks;
        const char* playScene;
        const char* storeScene;  // nullptr: no store button
        bool creationDefaults;   // listener volume and the breakfast bar's tutorial flags
        ServiceButtons serviceButtons;
    };

    fc::Ref<LevelPromptPanel> SLP;
    fc::Ref<LevelGrid> LSD;
    fc::Ref<LeaderboardScript_New> LSN;
    fc::Ref<fc::GameObject> leaderBTN, achievementBTN;

    void awake() override;
    void start() override;
    void describe(fc::Fields& f) override;

    // `g` is the pressed level button, named by its level number.
    void onlevelpress(fc::GameObject* g);
    void back_homeBtn(fc::GameObject* g);
    void storeBtn();
    void leaderBoardShowBtn();
    void showachivement();
    fc::Routine openGame();

protected:
    explicit LevelScreenController(Config c) : config_(c) {}

private:
    Config config_;
};
