#pragma once

#include <string>

class LeaderboardScript_New;

// The game's side of the cloud save, run by the game-services component on "Engine": the host's
// callbacks, the local mirror files in the data folder, the save counter and the uploads.
class CloudSave {
public:
    static constexpr const char* kFullSaveSlot = "plumtavernixNew";
    static constexpr const char* kCounterSlot = "GameRequestNew";
    static constexpr const char* kCounterKey = "CheckFileUpdateRequest";

    // The text of the latest load callback of this run, and whether one has arrived. It decides which
    // restaurants a merge reads.
    static std::string loadedstring;
    static bool loadArrived;

    // The app's data folder followed by "/"; empty when the run has none (nothing is kept then).
    static std::string folder();
    static std::string cloudFile();    // "GameNewDATA.txt" there: the cloud text the host last delivered
    static std::string counterFile();  // "SaveGameRequest.txt" there: the save counter

    // The host's callbacks.
    static void onLoadGame(const std::string& text);
    static void savecloudData(const std::string& text);
    // Merges the cloud file and loads a menu scene again; the first scene and the play scenes are not
    // loaded again (a level goes on, and the scene that follows it reads the merged values). False when
    // there was nothing usable to merge.
    static bool ReadGameDataLocally_afterLoading();
    // A confirmed full save advances the counter and uploads it, one second later, on `owner`.
    static void onSaved(const std::string& text, LeaderboardScript_New& owner);
    // Sign-in: an installation that never had a save confirmed asks the cloud for its progress.
    static void onServicesConnected();

    // Uploads this device's progress, composed now, one second later on `owner` (which outlives scene loads).
    static void uploadProgress(LeaderboardScript_New& owner);

    // The host call that stores `text` in a cloud slot; a failing host is logged.
    static void saveToSlot(const std::string& slot, const std::string& text);
};
