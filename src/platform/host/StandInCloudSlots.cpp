/*
 * Stores named texts in memory or as files, depending on whether a folder is set, and answers the
 * host's save and load calls from them. handle checks the arguments, uses read or write, and
 * reports through the callback only after the storage step has succeeded. Both storage calls check
 * the slot name first, because it becomes part of a file name.
 */
#include "StandInCloudSlots.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "../engine/Log.h"
#include "../engine/TextFile.h"
#include "NativeHost.h"

namespace fc {

namespace {

void checkSlotName(const std::string& slot) {
    // Dots and slashes are not in the set, so a name like "../x" is refused. The cast is needed
    // because isalnum is undefined for negative char values.
    const bool ok = !slot.empty() && slot.size() <= 64 && std::all_of(slot.begin(), slot.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
    if (!ok) throw HostError("cloud slot name \"" + slot.substr(0, 64) + "\" is not one the host keeps");
}

}  // namespace

std::string StandInCloudSlots::pathOf(const std::string& slot) const {
    return (std::filesystem::path(folder_) / (slot + ".txt")).string();
}

std::optional<std::string> StandInCloudSlots::read(const std::string& slot) const {
    checkSlotName(slot);
    if (folder_.empty()) {
        auto it = memory_.find(slot);
        return it == memory_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    return TextFile::read(pathOf(slot));
}

void StandInCloudSlots::write(const std::string& slot, const std::string& text) {
    checkSlotName(slot);
    if (folder_.empty()) {
        memory_[slot] = text;
        return;
    }
    std::error_code ec;
    // A failure here is not reported by itself; the exception below carries the text that
    // TextFile::replace returns.
    std::filesystem::create_directories(folder_, ec);
    if (std::string problem = TextFile::replace(pathOf(slot), text); !problem.empty())
        throw HostError("cloud slot " + slot + ": " + problem);
}

void StandInCloudSlots::clear() { memory_.clear(); }

bool StandInCloudSlots::handle(const std::string& method, const std::vector<std::string>& args, const CallBack& back) {
    if (method != "saveGameState" && method != "loadGameState") return false;
    if (args.empty()) throw HostError(method + " needs a slot name");
    const std::string& slot = args[0];
    if (method == "saveGameState") {
        if (args.size() < 2) throw HostError("saveGameState needs the data to save");
        // write throws on failure, so "onSaved" is sent only for data that was stored.
        write(slot, args[1]);
        back("onSaved", args[1]);
        return true;
    }
    std::optional<std::string> text = read(slot);
    if (!text) {
        Log::info("host: cloud slot " + slot + " is empty");
        // An empty slot still counts as handled, but the game gets no callback.
        return true;
    }
    const bool restore = slot == kFullSave || slot == kCounter;
    if (slot == kCounter) {
        // The counter's own text only shows that the slot exists. With "3" in the counter and "S"
        // in the full save, "onLoadGame" and "savecloudData" both receive "S"; without a full save
        // nothing is sent.
        text = read(kFullSave);
        if (!text) return true;
    }
    back("onLoadGame", *text);
    if (restore) {
        // The data must be handed over before the call that merges it.
        back("savecloudData", *text);
        back("ReadGameDataLocally_afterLoading", "");
    }
    return true;
}

}  // namespace fc
