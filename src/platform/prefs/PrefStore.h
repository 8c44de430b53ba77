#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fc {

// One stored value: a key holds one type.
using PrefValue = std::variant<int, float, std::string>;

class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual std::optional<PrefValue> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const PrefValue& value) = 0;  // durable when it returns
    virtual void remove(const std::string& key) = 0;
    virtual void clear() = 0;
    virtual std::vector<std::string> keys() const = 0;

    // Between the two, sets, removes and clears are kept and written together in one durable transaction
    // at endBatch(). Batches nest; the outermost end writes. Use through Prefs::Batch.
    virtual void beginBatch() {}
    virtual void endBatch() {}
    // What the player should be told while progress is not being saved; empty when all is well.
    virtual std::string saveProblem() const { return {}; }
    // Writes what earlier saves could not (another program's lock, a full disk), if it can now. Cheap when
    // nothing waits; the engine calls it about once a second.
    virtual void retryUnsaved() {}
    // A value the game cannot decode (an array, a date) reads as its default; the player must hear of it.
    virtual void reportUndecodable(const std::string& key, const std::string& why);
};

class MemoryPrefStore : public PrefStore {
public:
    std::optional<PrefValue> get(const std::string& key) const override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    void clear() override;
    std::vector<std::string> keys() const override;

private:
    std::vector<std::pair<std::string, PrefValue>> values_;  // small; kept sorted by key
};

// SQLite file "prefs.db" in `dir` (created if missing), WAL, one row per key with its type.
// A damaged database is logged and moved aside, and the store starts empty. A database in a folder that
// cannot be written is read as it is and nothing is saved. A write that fails (a full disk) keeps every
// unsaved key and tries them all again at the next write and when the store closes. A database that cannot
// be written when it opens (a full disk, an I/O error) is read as it is, and the first write that can be made
// writes every change of the run. A lock another program holds is waited for (10 s); a database it still
// keeps from being read makes open throw fc::DataFolderInUse. While the game plays, a save does not wait for
// such a lock: the change is kept and tried again; closing waits for it as opening does. A save cut short
// inside a rollback-journal transaction is rolled back when it opens. Rows that cannot be read are reported.
// open() locks the save file for this store's lifetime (fc::DataFolderLock; throws fc::DataFolderInUse).
class SqlitePrefStore : public PrefStore {
public:
    // Every problem is logged and also given to `onProblem` (the runner prints them).
    using ProblemSink = std::function<void(const std::string&)>;
    static std::shared_ptr<SqlitePrefStore> open(const std::string& dir, ProblemSink onProblem = {});
    // The same for a folder that is deleted when the run ends (a headless run's own temporary folder):
    // nothing is synced, since nothing there outlives the run.
    static std::shared_ptr<SqlitePrefStore> openScratch(const std::string& dir, ProblemSink onProblem = {});
    ~SqlitePrefStore() override;

    // What closing left unsaved: nothing, changes another program's lock kept out past the wait, or changes
    // that failed otherwise (a full disk). Changes a read-only folder never meant to save are not counted.
    enum class Unsaved { none, locked, failed };
    // Writes what is still unsaved (waiting for a lock as open does) and closes the file; later changes stay
    // in memory. The destructor does the same.
    Unsaved close();

    std::optional<PrefValue> get(const std::string& key) const override;
    void set(const std::string& key, const PrefValue& value) override;
    void remove(const std::string& key) override;
    void clear() override;
    std::vector<std::string> keys() const override;
    void beginBatch() override;
    void endBatch() override;
    std::string saveProblem() const override;
    void retryUnsaved() override;
    void reportUndecodable(const std::string& key, const std::string& why) override;

    struct Impl;

private:
    static std::shared_ptr<SqlitePrefStore> open(const std::string& dir, ProblemSink onProblem, bool scratch);
    explicit SqlitePrefStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The user's data folder: $XDG_DATA_HOME/fourcounters, else ~/.local/share/fourcounters.
std::string defaultDataDir();
// Makes `dir` and its missing parents, their names durable; false when it is not a folder afterwards.
bool createDataFolder(const std::string& dir);

}  // namespace fc
