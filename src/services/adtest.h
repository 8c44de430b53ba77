#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class saveDataNew;

// Developer panel: eight plain buttons that make the native host's game-services and cloud-save calls
// directly. It sits on "Engine" beside the game's own services, so the host's callbacks reach it too,
// and only while DeveloperSettings::testPanel() is on.
class adtest : public fc::Component {
    FC_COMPONENT(adtest)
public:
    std::string color_code = "#00a8e6";
    std::string plus_text = "Recommend Us";
    std::string leaderboardname = "Best Score";
    bool is_login = false;
    fc::Ref<saveDataNew> SDN;

    static std::string loadedstring;
    static bool loadArrived;  // whether `loadedstring` holds a load callback's text yet
    static bool onloadReturned;

    void awake() override;
    void start() override;
    void describe(fc::Fields& f) override;

    void Connect();
    void achievement_ShowOnHost();
    void score_btn();
    void submit_score();
    void unlock_achiv_non();
    void unlock_achiv_inc();
    void gameSave();
    void gameLoad();

    void onSaved(const std::string& text);
    void onLoadGame(const std::string& text);

    // Puts the panel and its test save on "Engine" when the developer setting is on.
    static void attachIfEnabled(fc::GameObject& engine);

private:
    fc::Routine callBackWait();
    bool signedIn();
};
