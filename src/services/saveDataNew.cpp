/*
 * Keeps a small marker-delimited save in a local file and exchanges it with the host's cloud slot.
 * Saving writes the file, reads it back and uploads those bytes. Loading only sends a request; the
 * answer arrives through adtest's static fields, and update() writes it to the file and reads the
 * score from there into Prefs.
 */
#include "saveDataNew.h"

#include <filesystem>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/TextFile.h"
#include "platform/host/NativeHost.h"
#include "platform/prefs/Prefs.h"
#include "services/CloudSave.h"
#include "services/CloudSaveText.h"
#include "services/adtest.h"

FC_REGISTER_COMPONENT(saveDataNew)

namespace {

std::optional<std::string> readWhole(const std::string& path) { return fc::TextFile::read(path); }

void writeWhole(const std::string& path, const std::string& text) {
    // replace() returns a problem text, empty on success, so a failed write is logged and the
    // caller goes on.
    if (std::string problem = fc::TextFile::replace(path, text); !problem.empty()) fc::Log::warning(problem);
}

void hostCall(const std::string& method, const std::vector<std::string>& args) {
    try {
        fc::NativeHost::get().call(method, args);
    } catch (const fc::HostError& e) {
        fc::Log::warning(std::string("test panel: ") + e.what());
    }
}

}  // namespace

void saveDataNew::describe(fc::Fields& f) {
    f.field("fileNameLocal", fileNameLocal);
    f.field("fileExt", fileExt);
    f.method("saveGameState", [this] { saveGameState(); });
    f.method("OnLoad", [this] { OnLoad(); });
}

// Until this runs filePath is empty, and the file methods treat that as "no folder" and leave the
// disk alone.
void saveDataNew::start() { filePath = CloudSave::folder(); }

void saveDataNew::update() {
    if (!adtest::onloadReturned) return;
    // Cleared before any early return, so one answer is handled once and not on every frame.
    adtest::onloadReturned = false;
    fc::Log::info("on load data return......" + adtest::loadedstring);
    if (!adtest::loadArrived) {
        fc::Log::info("file does not exist");
        return;
    }
    fc::Log::info("file exists");
    if (adtest::loadedstring.find("#TotalLevelUnlock_mode1#") == std::string::npos) return;
    fc::Log::info("file contain,,,,,");
    // The order matters: the reader takes its data from the file that saveclouddata() has just
    // written, not from loadedstring.
    saveclouddata();
    ReadGameDataLocally_island1();
}

void saveDataNew::saveGameState() {
    fc::Log::info("SAVEgAMESTAT");
    // The file must be written before getFile() reads it, or the upload would carry the previous
    // score.
    savegameLocally_island1();
    getFile();
    fc::Log::info("SAVEgAMESTAT.... after,,,,," + fileBytes);
    hostCall("saveGameState", {"BreakfastTest", fileBytes, "", "saveData"});
}

void saveDataNew::savegameLocally_island1() {
    fc::Log::info("data saved");
    if (filePath.empty()) return;
    // A score of 110 becomes the lines "#SaveScore#", "110" and "#end#", the layout that
    // ReadGameDataLocally_island1() looks for.
    writeWhole(file(), "#SaveScore#\n" + std::to_string(fc::Prefs::getInt("ShowHighestScore")) + "\n#end#\n");
}

void saveDataNew::getFile() {
    if (filePath.empty()) return;
    // When the read fails, fileBytes keeps what it held before.
    if (auto text = readWhole(file())) fileBytes = *text;
    fc::Log::info("filebytes    " + fileBytes);
}

void saveDataNew::OnLoad() {
    fc::Log::info("in onload method");
    // Returns without the data; the host answers later through the "onLoadGame" callback.
    hostCall("loadGameState", {"BreakfastTest"});
    fc::Log::info("in onload method1");
}

void saveDataNew::saveclouddata() {
    fc::Log::info("veltramor_engine.loadedstring,,,,," + adtest::loadedstring);
    if (!filePath.empty()) writeWhole(file(), adtest::loadedstring);
    fc::Log::info("in save cloud");
}

void saveDataNew::ReadGameDataLocally_island1() {
    fc::Log::info("in read 1");
    // No folder and an unreadable file both end here, with the stored score unchanged.
    std::optional<std::string> text = filePath.empty() ? std::nullopt : readWhole(file());
    if (!text) return;
    fc::Log::info("");
    const auto lines = CloudSaveText::splitLines(*text);
    size_t i = 0;
    for (; i < lines.size(); ++i) {
        fc::Log::info(",,,   " + lines[i]);
        if (lines[i] == "#SaveScore#") break;
    }
    // The first step skips the marker line itself. If the marker was not found, i is already past
    // the end and the loop does not run.
    for (++i; i < lines.size() && lines[i] != "#end#"; ++i) {
        fc::Log::info(lines[i]);
        std::optional<int> v = CloudSaveText::intField(lines[i], false);
        // A line that does not parse as a number ends the reading; a value stored from an earlier
        // line stays.
        if (!v) return;
        fc::Prefs::setInt("ShowHighestScore", *v);
    }
}

bool saveDataNew::CheckLocalSaveFile() {
    const bool exists = !filePath.empty() && std::filesystem::exists(file());
    fc::Log::info(std::string("localSaveExists") + (exists ? "True" : "False"));
    return exists;
}
