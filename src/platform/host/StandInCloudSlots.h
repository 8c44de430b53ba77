#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fc {

// The stand-in host's cloud: named slots kept as files "<slot>.txt" in a folder of its own, apart from
// the game's data folder, so a save made by one installation can be restored into a fresh one. Without
// a folder the slots last for the run only.
//
// "saveGameState" (slot, data, ...) stores the data and reports it back with "onSaved". "loadGameState"
// (slot) answers with "onLoadGame"; for the full save, and for the save counter when the cloud holds a
// full save, it hands the full save over to be kept ("savecloudData") and merged
// ("ReadGameDataLocally_afterLoading"), as a new phone restoring its progress does.
class StandInCloudSlots {
public:
    using CallBack = std::function<void(const std::string& method, const std::string& text)>;

    static constexpr const char* kFullSave = "plumtavernixNew";
    static constexpr const char* kCounter = "GameRequestNew";

    void setFolder(const std::string& folder) { folder_ = folder; }
    const std::string& folder() const { return folder_; }

    // True when `method` is one of the two slot calls (handled, callbacks given to `back`). Throws
    // HostError for a slot name that could leave the folder or arguments that are missing.
    bool handle(const std::string& method, const std::vector<std::string>& args, const CallBack& back);

    std::optional<std::string> read(const std::string& slot) const;
    void write(const std::string& slot, const std::string& text);
    void clear();  // forgets the slots of this run (files stay)

private:
    std::string pathOf(const std::string& slot) const;
    std::string folder_;
    std::map<std::string, std::string> memory_;
};

}  // namespace fc
