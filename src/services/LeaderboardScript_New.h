#pragma once

#include <string>

#include "AchievementIds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/gameservices/GameServices.h"

// Game services on the persistent object "Engine": the leaderboard and the achievements. Every call is
// fire-and-forget; a failing host or service is logged and never reaches the caller.
class LeaderboardScript_New : public fc::Component {
    FC_COMPONENT(LeaderboardScript_New)
public:
    std::string leaderboardId = LeaderboardIds::highScore;

    void describe(fc::Fields& f) override;
    // When the first scene starts: the first-run defaults, before any menu or play scene exists.
    void start() override;

    // The first-run defaults, each only where its key is missing.
    void chkPreFabStatus();

    // Only while "isTestingId" is set and the player is signed in.
    void submitScore(int score);
    // Only while "isTestingId" is set; through the host's "CallUnlockAchievements".
    void reportAchievement(const std::string& id);
    // Only while "isTestingId" is set; through the host's "CallUnlockIncrementalAchievements".
    void incrementAchievement(const std::string& id, int steps);

    // Only while "isTestingId" is set.
    void showLeaderBoardsUI();
    // Signed in: the leaderboard screen; otherwise a sign-in request, and the player presses again.
    void ConncetButtonPress();
    void showAchievementsUI();

    // The native host's calls back, by name with one text argument.
    void onSaved(const std::string& text);
    void onLoadGame(const std::string& text);
    void onServicesConnected(const std::string& text);
    void savecloudData(const std::string& text);
    void ReadGameDataLocally_afterLoading(const std::string& text);

    // After a purchase: uploads the player's progress as it stands now, one second later, even when the
    // caller loads another scene at once.
    void MakeScreenshotAndSaveGameData();
    // The uploads' routine: a second of scaled time, then `text` goes to the cloud slot `slot`.
    fc::Routine saveGameStateLater(std::string slot, std::string text);

    // The component on "Engine", as play components find it at their creation; empty without it.
    static fc::Ref<LeaderboardScript_New> onEngine();

private:
    void describeHostCallbacks(fc::Fields& f);
    // Signed out: the host's sign-in instead of the screen; the player presses again.
    void signInFirst(fc::GameServices::Screen screen);
};
