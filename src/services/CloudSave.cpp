/*
 * Moves progress between the preferences store, two text files in the data folder and the host's
 * save slots. Incoming text is kept by onLoadGame or written to the cloud file by savecloudData;
 * ReadGameDataLocally_afterLoading then merges that file with any loaded text and decides whether
 * the scene must be reloaded. Outgoing saves are counted, and the count or the full progress is
 * sent by a delayed routine started on the LeaderboardScript_New passed in. File problems and host
 * errors are logged, not passed to the caller.
 */
#include "CloudSave.h"

#include <climits>
#include <optional>

#include "CloudSaveMerge.h"
#include "LeaderboardScript_New.h"
#include "core/veltramor_engine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/host/NativeHost.h"
#include "platform/prefs/Prefs.h"

std::string CloudSave::loadedstring;
// Kept apart from loadedstring so that an empty save that did arrive differs from no load at all;
// merge receives a null pointer only for the latter.
bool CloudSave::loadArrived = false;
FC_REGISTER_STATIC(CloudSave, loadedstring)
FC_REGISTER_STATIC(CloudSave, loadArrived)

namespace {

std::optional<std::string> readFile(const std::string& path) {
    return path.empty() ? std::nullopt : fc::TextFile::read(path);
}

bool writeFile(const std::string& path, const std::string& text) {
    if (path.empty()) {
        fc::Log::warning("no data folder: the cloud file is not kept");
        return false;
    }
    // replace answers with a description of the problem, empty on success.
    const std::string problem = fc::TextFile::replace(path, text);
    if (!problem.empty()) fc::Log::warning(problem);
    return problem.empty();
}

std::optional<int> wholeInt(const std::string& text) { return CloudSaveText::intField(text, false); }

}  // namespace

std::string CloudSave::folder() {
    // The empty result carries through both file names below, which is how readFile and writeFile
    // recognise that there is no data folder.
    if (!fc::Engine::exists() || fc::Engine::get().dataDir().empty()) return {};
    return fc::Engine::get().dataDir() + "/";
}

std::string CloudSave::cloudFile() {
    const std::string f = folder();
    return f.empty() ? f : f + "GameNewDATA" + ".txt";
}

std::string CloudSave::counterFile() {
    const std::string f = folder();
    return f.empty() ? f : f + "SaveGameRequest" + ".txt";
}

void CloudSave::onLoadGame(const std::string& text) {
    loadedstring = text;
    loadArrived = true;
}

void CloudSave::savecloudData(const std::string& text) { writeFile(cloudFile(), text); }

bool CloudSave::ReadGameDataLocally_afterLoading() {
    std::optional<std::string> text = readFile(cloudFile());
    if (!text) {
        fc::Log::info("no cloud file to merge");
        return false;
    }
    // A merge that returns false ends here, so the scene is not reloaded.
    if (!CloudSaveMerge::merge(*text, loadArrived ? &loadedstring : nullptr)) return false;
    const std::string& scene = fc::SceneManager::activeSceneName();
    if (scene == "engine") return true;
    // A play scene loaded again would restart the level under the player and throw a won result away. Its
    // own writes (unlock, stars, coins) read the store afresh and only raise, and every way out of it loads
    // the next scene, which reads the merged values.
    if (veltramor_engine::isPlayScene(scene)) {
        fc::Log::info("cloud save merged during play: the next scene shows it");
        return true;
    }
    // A menu's components read the merged values when they are created again.
    fc::SceneManager::reloadScene();
    return true;
}

void CloudSave::onSaved(const std::string& text, LeaderboardScript_New& owner) {
    // Only text holding the level status marker counts as a save; anything else leaves the counter
    // and its file untouched.
    if (text.find("#LevelStatus#") == std::string::npos) return;
    int count = 0;
    if (fc::Prefs::hasKey(kCounterKey)) {
        // A stored value that is not a whole number stops the method before anything is written,
        // so it is not replaced by a fresh count. With no key at all counting starts at 0, and the
        // first save stores 1.
        std::optional<int> stored = wholeInt(fc::Prefs::getString(kCounterKey));
        if (!stored) {
            fc::Log::warning(std::string(kCounterKey) + " is not a number; the save is not counted");
            return;
        }
        count = *stored;
    }
    // At INT_MAX the count stays put, since a further increment would overflow a signed int.
    if (count < INT_MAX) ++count;
    fc::Prefs::setString(kCounterKey, std::to_string(count));
    // savegameRequest: the counter file, then its upload.
    writeFile(counterFile(), fc::Prefs::getString(kCounterKey));
    // MakeScreenshotAndSaveGameData_1: the counter as the file holds it, sent a second later.
    std::optional<std::string> file = readFile(counterFile());
    std::optional<int> saved = file ? wholeInt(*file) : std::nullopt;
    // Also reached without a data folder, when nothing could be written or read. The count in
    // preferences has already gone up by then.
    if (!saved) {
        fc::Log::warning("the save counter file is missing or not a number; it is not uploaded");
        return;
    }
    owner.startRoutine("MakeScreenshotAndSaveGameData_1",
                       owner.saveGameStateLater(kCounterSlot, std::to_string(*saved)));
}

void CloudSave::onServicesConnected() {
    std::optional<int> count = wholeInt(fc::Prefs::getString(kCounterKey, "0"));
    // The load is requested only while the count is 0 or absent. After one counted save the stored
    // "1" skips it, as does a value that is not a number.
    if (!count || *count != 0) return;
    try {
        fc::NativeHost::get().call("loadGameState", {kCounterSlot});
    } catch (const fc::HostError& e) {
        fc::Log::warning(std::string("cloud load: ") + e.what());
    }
}

void CloudSave::uploadProgress(LeaderboardScript_New& owner) {
    // The progress text is composed now, not when the delayed upload runs, so later changes need
    // another call.
    owner.startRoutine("MakeScreenshotAndSaveGameData",
                       owner.saveGameStateLater(kFullSaveSlot, CloudSaveMerge::composeCurrent()));
}

void CloudSave::saveToSlot(const std::string& slot, const std::string& text) {
    try {
        fc::NativeHost::get().call("saveGameState", {slot, text, "", "saveData"});
    } catch (const fc::HostError& e) {
        fc::Log::warning("cloud save to " + slot + ": " + e.what());
    }
}
