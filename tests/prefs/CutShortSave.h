#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "prefs/FullDiskVfs.h"

// How a save is cut short in the middle of what the game writes.
enum class Cut {
    killed,             // the game is killed at some moment: every moment between two writes is tried
    diskFull,           // the disk fills up right after the first write and stays full until the game closes
    diskFullThenFreed,  // the same, but space is freed again before the game closes
};

// The game's save on disk: a real SQLite store in a fresh folder, which the game uses through fc::Prefs.
// While it watches, it does to the save what the cut does, from the first write of a watched key on:
//  - killed: after every write the game makes (a set, a remove, the end of a batch) and once before the first,
//    it copies the database and its log as they are on disk, which is what a kill at that moment leaves;
//  - diskFull and diskFullThenFreed: right after that first write every write to the disk fails, as on a
//    full disk (FullDiskVfs, which must be in place before the store opens).
// Nothing of the game is changed: the store underneath is the one the game uses every day.
class CutShortSave : public fc::PrefStore {
public:
    explicit CutShortSave(FullDiskVfs& disk)
        : disk_(disk), dir_(std::make_unique<fc::TempDir>()), inner_(fc::SqlitePrefStore::open(dir_->path())) {}

    const std::string& dir() const { return dir_->path(); }

    void watch(Cut cut, std::vector<std::string> keys) {
        cut_ = cut;
        keys_ = std::set<std::string>(keys.begin(), keys.end());
        watching_ = true;
        started_ = false;
        kills_.clear();
        if (cut_ == Cut::killed) keepWhatAKillLeaves();  // the save as it is before the purchase
    }
    void stopWatching() { watching_ = false; }
    bool started() const { return started_; }

    // The saves a kill leaves, in the order of the moments: before the first watched write, then after each write.
    std::vector<std::string> killedSaves() const {
        std::vector<std::string> out;
        for (const auto& d : kills_) out.push_back(d->path());
        return out;
    }

    // Closes the save as the game does when it quits: the store writes whatever it still holds, if it can.
    void close() { inner_.reset(); }

    std::optional<fc::PrefValue> get(const std::string& key) const override { return live().get(key); }
    std::vector<std::string> keys() const override { return live().keys(); }
    std::string saveProblem() const override { return live().saveProblem(); }
    void set(const std::string& key, const fc::PrefValue& value) override {
        live().set(key, value);
        written(key);
    }
    void remove(const std::string& key) override {
        live().remove(key);
        written(key);
    }
    void clear() override {
        live().clear();
        written({});
    }
    void beginBatch() override { live().beginBatch(); }
    void endBatch() override {
        live().endBatch();
        written({});
    }

private:
    fc::SqlitePrefStore& live() const {
        if (!inner_) throw std::logic_error("the save is closed");
        return *inner_;
    }

    void written(const std::string& key) {
        if (!watching_) return;
        if (!started_ && !keys_.contains(key)) return;
        const bool first = !started_;
        started_ = true;
        if (cut_ == Cut::killed)
            keepWhatAKillLeaves();
        else if (first)
            disk_.full = true;
    }

    void keepWhatAKillLeaves() {
        namespace fs = std::filesystem;
        auto copy = std::make_unique<fc::TempDir>();
        for (const char* name : {"prefs.db", "prefs.db-wal"}) {
            const fs::path from = fs::path(dir()) / name;
            if (fs::exists(from)) fs::copy_file(from, fs::path(copy->path()) / name);
        }
        kills_.push_back(std::move(copy));
    }

    FullDiskVfs& disk_;
    std::unique_ptr<fc::TempDir> dir_;
    std::shared_ptr<fc::SqlitePrefStore> inner_;
    Cut cut_ = Cut::killed;
    std::set<std::string> keys_;
    bool watching_ = false;
    bool started_ = false;
    std::vector<std::unique_ptr<fc::TempDir>> kills_;
};
