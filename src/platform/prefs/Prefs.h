#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PrefStore.h"

namespace fc {

// The game's key-value preferences. A missing key, or a key of another type, reads as the default
// and is never written by a read.
class Prefs {
public:
    static void use(std::shared_ptr<PrefStore> store);
    static PrefStore& store();

    static int getInt(const std::string& key, int def = 0);
    static float getFloat(const std::string& key, float def = 0);
    static std::string getString(const std::string& key, const std::string& def = "");
    static void setInt(const std::string& key, int v);
    static void setFloat(const std::string& key, float v);
    static void setString(const std::string& key, const std::string& v);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    // A value of `key` the caller cannot decode: told to the player through the store (once per key).
    static void reportUndecodable(const std::string& key, const std::string& why);
    // Grows with every write, delete and change of store made here, and at the end of a batch that wrote, so
    // that what was read can be kept until it changes.
    static uint64_t changeCount();

    // Keys written while a batch is open reach the disk together, in one transaction, at commit() (first-run
    // defaults, the runner's --pref values, a win's counters). Reads see every write at once. A batch left
    // without commit() (an exception, a return on the way) rolls back: every key it wrote reads again as it was,
    // and the disk keeps what it held. Batches nest: an inner commit hands its writes to the outer batch.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        void commit();

    private:
        friend class Prefs;
        void end(bool keep);
        void noteWrite(const std::string& key);
        std::shared_ptr<PrefStore> store_;  // the store it began on, even if another is put in use meanwhile
        Batch* outer_ = nullptr;
        bool open_ = true;
        // Each key's value before the batch first wrote it (none: it was missing).
        std::vector<std::pair<std::string, std::optional<PrefValue>>> before_;
        uint64_t changesAtStart_ = 0;
    };

private:
    static void writing(const std::string& key);
    static void clearing();
};

// One int preference for what looks at it every step: it reads what Prefs::getInt(key, def) reads, and asks
// the store again only after a preference changed, so a purchase still shows at once.
class KeptPrefInt {
public:
    explicit KeptPrefInt(std::string key, int def = 0) : key_(std::move(key)), def_(def) {}
    int get() {
        if (seen_ != Prefs::changeCount()) {
            seen_ = Prefs::changeCount();
            value_ = Prefs::getInt(key_, def_);
        }
        return value_;
    }
    const std::string& key() const { return key_; }

private:
    std::string key_;
    int def_;
    int value_ = 0;
    uint64_t seen_ = 0;  // the change count starts above it
};

}  // namespace fc
