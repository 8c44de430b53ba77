#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "../engine/Clock.h"
#include "../engine/Log.h"
#include "PrefStore.h"

namespace fc {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.db";
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kNotSavedNotice = "Progress will not be saved: the save file cannot be opened";

// Result codes that mean the file itself is bad, as opposed to a lock, a permission or a full disk,
// where moving the file aside would throw away a good database.
bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Makes a newly created file or folder name itself durable, not only the file's contents.
void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string timestamp(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& o) noexcept : stmt_(o.stmt_), rc_(o.rc_) { o.stmt_ = nullptr; }
    Statement& operator=(Statement&& o) noexcept {
        if (this != &o) {
            sqlite3_finalize(stmt_);
            stmt_ = o.stmt_;
            rc_ = o.rc_;
            o.stmt_ = nullptr;
        }
        return *this;
    }
    sqlite3_stmt* get() const { return stmt_; }
    int prepareResult() const { return rc_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Why an opened file cannot be used: damage (move it aside) or trouble reaching it (leave it alone).
struct OpenProblem {
    bool damaged = false;
    std::string reason;
};

// A file path as an SQLite URI, so that query parameters (mode=ro, immutable=1) can be given.
std::string uriOf(const fs::path& p, const char* query) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out = "file:";
    for (unsigned char c : p.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out + "?" + query;
}

bool writable(const fs::path& p) { return ::access(p.c_str(), W_OK) == 0; }

std::string text(sqlite3_stmt* s, int col) {
    const unsigned char* t = sqlite3_column_text(s, col);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(s, col)))
             : std::string();
}

}  // namespace

struct SqlitePrefStore::Impl {
    fs::path path;
    sqlite3* db = nullptr;  // null: this run keeps its settings in memory only
    Statement upsert, erase, eraseAll, begin, commit, rollback;
    std::map<std::string, PrefValue, std::less<>> cache;
    // Keys whose value (or absence) is not on disk yet: written at the next commit, kept when it fails.
    std::set<std::string, std::less<>> unsaved;
    bool clearUnsaved = false;  // a clear not on disk yet; runs before the unsaved keys
    int batchDepth = 0;
    bool failing = false;   // one report per run of failed writes, not one per frame
    bool readOnly = false;  // read as found in a folder that cannot be written; nothing is saved
    std::string notice;     // what the player is told while progress is not being saved
    ProblemSink onProblem;
    bool scratch = false;  // in a folder deleted when the run ends: nothing is synced

    void report(const std::string& line) {
        Log::error(line);
        if (onProblem) onProblem(line);
    }

    ~Impl() {
        batchDepth = 0;
        writeUnsaved();
        closeDb();
    }

    void closeDb() {
        upsert = Statement();
        erase = Statement();
        eraseAll = Statement();
        begin = Statement();
        commit = Statement();
        rollback = Statement();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    OpenProblem problem(int rc, const std::string& what) const {
        const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return {isDamage(rc), what + ": " + (msg ? msg : sqlite3_errstr(rc))};
    }

    // Runs a statement to completion, returning its first column of the first row.
    int run(const char* sql, std::string* firstValue = nullptr) {
        Statement s(db, sql);
        if (s.prepareResult() != SQLITE_OK) return s.prepareResult();
        int rc;
        bool first = true;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            if (first && firstValue) *firstValue = text(s.get(), 0);
            first = false;
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    std::optional<OpenProblem> connect(int flags, const char* query = nullptr) {
        std::string name = query ? uriOf(path, query) : path.string();
        int rc = sqlite3_open_v2(name.c_str(), &db, flags | (query ? SQLITE_OPEN_URI : 0), nullptr);
        if (rc != SQLITE_OK) return problem(rc, "cannot open");
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        sqlite3_extended_result_codes(db, 1);
        return std::nullopt;
    }

    // Read-only, so that a damaged file and its log are moved aside exactly as they were found:
    // a writing connection would replay or delete the log when it closes.
    std::optional<OpenProblem> inspect(bool& fresh) {
        if (auto p = connect(SQLITE_OPEN_READONLY)) return p;
        auto p = check(fresh);
        closeDb();
        return p;
    }

    std::optional<OpenProblem> check(bool& fresh) {
        std::string check;
        int rc = run("PRAGMA integrity_check(1)", &check);
        std::optional<OpenProblem> p;
        if (rc != SQLITE_OK)
            p = problem(rc, "integrity check");
        else if (check != "ok")
            p = OpenProblem{true, "integrity check: " + check};
        else
            p = checkSchema(fresh);
        return p;
    }

    // A file the player cannot write (a read-only folder, or the file itself): its progress shows, nothing
    // is saved, and it is never moved aside. Without the log's index file, which such a folder cannot hold,
    // SQLite reads a closed (fully checkpointed) database only as immutable.
    std::optional<OpenProblem> openReadOnly() {
        readOnly = true;
        bool fresh = false;
        auto p = connect(SQLITE_OPEN_READONLY, "mode=ro");
        if (!p) p = check(fresh);
        fs::path wal = path;
        wal += "-wal";
        std::error_code ec;
        if (p && !fs::exists(wal, ec)) {
            closeDb();
            p = connect(SQLITE_OPEN_READONLY, "immutable=1");
            if (!p) p = check(fresh);
        }
        if (!p && !fresh) p = loadRows();
        if (p) p->damaged = false;
        return p;
    }

    std::optional<OpenProblem> open() {
        bool fresh = true;
        std::error_code ec;
        bool exists = fs::exists(path, ec);
        if (exists && fs::is_regular_file(path, ec) && !(writable(path.parent_path()) && writable(path)))
            return openReadOnly();
        if (exists)
            if (auto p = inspect(fresh)) return p;
        if (auto p = connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return p;
        if (sqlite3_db_readonly(db, "main") == 1) {
            closeDb();
            return openReadOnly();
        }

        int rc;
        std::string mode;
        // A new file is set up unsynced and made durable by one checkpoint at the end (two syncs, not seven):
        // until then it holds nothing to lose.
        if ((fresh || scratch) && (rc = run("PRAGMA synchronous=OFF")) != SQLITE_OK)
            return problem(rc, "cannot configure");
        if ((rc = run("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return problem(rc, "cannot configure");
        if (mode != "wal") Log::warning("Preference database " + path.string() + " runs without a log: " + mode);
        if (fresh) {
            rc = run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
            if (rc != SQLITE_OK) return problem(rc, "cannot create table");
        }
        // FULL syncs the log on every commit: a set has reached the disk when it returns.
        if (!scratch && (rc = run("PRAGMA synchronous=FULL")) != SQLITE_OK) return problem(rc, "cannot configure");
        // A checkpoint cuts the log back to this size, so a disk that filled up once does not stay full.
        if ((rc = run("PRAGMA journal_size_limit=1048576")) != SQLITE_OK) return problem(rc, "cannot configure");
        if (scratch) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (fresh && !scratch) {
            rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
            if (rc != SQLITE_OK) return problem(rc, "cannot write the new file");
            syncDirectory(path.parent_path());
        }
        if (auto p = loadRows()) return p;

        upsert = Statement(db,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
        erase = Statement(db, "DELETE FROM prefs WHERE key = ?1");
        eraseAll = Statement(db, "DELETE FROM prefs");
        begin = Statement(db, "BEGIN IMMEDIATE");
        commit = Statement(db, "COMMIT");
        rollback = Statement(db, "ROLLBACK");
        for (const Statement* s : {&upsert, &erase, &eraseAll, &begin, &commit, &rollback})
            if (s->prepareResult() != SQLITE_OK) return problem(s->prepareResult(), "cannot prepare");
        return std::nullopt;
    }

    std::optional<OpenProblem> checkSchema(bool& fresh) {
        Statement objects(db, "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'");
        if (objects.prepareResult() != SQLITE_OK) return problem(objects.prepareResult(), "cannot read schema");
        int rc = sqlite3_step(objects.get());
        if (rc != SQLITE_ROW) return problem(rc, "cannot read schema");
        if (sqlite3_column_int(objects.get(), 0) == 0) {
            fresh = true;
            return std::nullopt;
        }

        Statement info(db, "PRAGMA table_info(prefs)");
        if (info.prepareResult() != SQLITE_OK) return problem(info.prepareResult(), "cannot read schema");
        bool key = false, type = false, value = false;
        int columns = 0;
        while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
            ++columns;
            std::string name = text(info.get(), 1);
            std::string decl = text(info.get(), 2);
            int pk = sqlite3_column_int(info.get(), 5);
            if (name == "key") key = sqlite3_stricmp(decl.c_str(), "TEXT") == 0 && pk == 1;
            if (name == "type") type = sqlite3_stricmp(decl.c_str(), "INTEGER") == 0 && pk == 0;
            if (name == "value") value = pk == 0;
        }
        if (rc != SQLITE_DONE) return problem(rc, "cannot read schema");
        if (columns != 3 || !key || !type || !value) return OpenProblem{true, "unexpected schema"};
        return std::nullopt;
    }

    std::optional<OpenProblem> loadRows() {
        Statement rows(db, "SELECT key, type, value FROM prefs");
        if (rows.prepareResult() != SQLITE_OK) return problem(rows.prepareResult(), "cannot read");
        int rc, skipped = 0;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            sqlite3_stmt* s = rows.get();
            std::string k = text(s, 0);
            int storage = sqlite3_column_type(s, 2);
            switch (sqlite3_column_int(s, 1)) {
                case kTypeInt: {
                    sqlite3_int64 v = sqlite3_column_int64(s, 2);
                    if (storage == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX)
                        cache[k] = static_cast<int>(v);
                    else
                        ++skipped;
                    break;
                }
                case kTypeFloat:
                    if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
                        cache[k] = static_cast<float>(sqlite3_column_double(s, 2));
                    else
                        ++skipped;
                    break;
                case kTypeString:
                    if (storage == SQLITE_TEXT)
                        cache[k] = text(s, 2);
                    else
                        ++skipped;
                    break;
                default:
                    ++skipped;
            }
        }
        if (rc != SQLITE_DONE) return problem(rc, "cannot read");
        if (skipped > 0)
            Log::warning("Preference database " + path.string() + ": ignored " + std::to_string(skipped) +
                         " unreadable entries");
        return std::nullopt;
    }

    // Moves the database and its side files to one "prefs.db.damaged-<time>" set; returns the new name.
    std::optional<fs::path> moveAside() {
        fs::path base = path;
        base += ".damaged-" + timestamp(Clock::nowUtcSeconds());
        fs::path aside = base;
        std::error_code ec;
        for (int n = 2; fs::exists(aside, ec); ++n) {
            aside = base;
            aside += "-" + std::to_string(n);
        }
        fs::rename(path, aside, ec);
        if (ec) return std::nullopt;
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            fs::path side = path;
            side += suffix;
            if (!fs::exists(side, ec)) continue;
            fs::path sideAside = aside;
            sideAside += suffix;
            fs::rename(side, sideAside, ec);
            if (ec) fs::remove(side, ec);  // a stale log must not be replayed into the fresh file
        }
        syncDirectory(path.parent_path());
        return aside;
    }

    int runPrepared(const Statement& s) {
        int rc = sqlite3_step(s.get());
        sqlite3_reset(s.get());
        sqlite3_clear_bindings(s.get());
        return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }

    int writeKey(const std::string& key) {
        auto it = cache.find(key);
        if (it == cache.end()) {
            sqlite3_bind_text(erase.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            return runPrepared(erase);
        }
        sqlite3_stmt* s = upsert.get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const PrefValue& value = it->second;
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, kTypeInt);
            sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(s, 2, kTypeFloat);
            sqlite3_bind_double(s, 3, *f);
        } else {
            const auto& str = std::get<std::string>(value);
            sqlite3_bind_int(s, 2, kTypeString);
            sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
        }
        return runPrepared(upsert);
    }

    // One transaction for everything unsaved; on failure nothing of it is kept on disk and all stays unsaved.
    int commitUnsaved(std::string& message) {
        int rc = runPrepared(begin);
        if (rc == SQLITE_OK && clearUnsaved) rc = runPrepared(eraseAll);
        for (auto it = unsaved.begin(); rc == SQLITE_OK && it != unsaved.end(); ++it) rc = writeKey(*it);
        if (rc == SQLITE_OK) rc = runPrepared(commit);
        if (rc == SQLITE_OK) {
            unsaved.clear();
            clearUnsaved = false;
            return rc;
        }
        message = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) runPrepared(rollback);
        return rc;
    }

    bool writeUnsaved() {
        if (!db || readOnly || batchDepth > 0) return false;
        if (unsaved.empty() && !clearUnsaved) return true;
        std::string message;
        int rc = commitUnsaved(message);
        if ((rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR) {
            // The log may hold the disk's last free pages: fold it into the file, cut it back, try once more.
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            rc = commitUnsaved(message);
        }
        if (rc == SQLITE_OK) {
            if (failing) report("Preference database " + path.string() + ": saving again; nothing was lost");
            failing = false;
            notice.clear();
            return true;
        }
        if (!failing) {
            std::string what = clearUnsaved && unsaved.empty() ? std::string("clear")
                               : unsaved.empty()               ? std::string("save")
                                                               : "save \"" + *unsaved.begin() + "\"";
            if (unsaved.size() > 1) what += " and " + std::to_string(unsaved.size() - 1) + " more";
            report("Preference database " + path.string() + ": cannot " + what + ": " + message + " (" +
                   std::to_string(rc) + "); kept for the next save");
            notice = (rc & 0xff) == SQLITE_FULL ? "Progress is not being saved: the disk is full"
                                                : "Progress is not being saved: the save file cannot be written";
        }
        failing = true;
        return false;
    }

    void changed(const std::string& key) {
        unsaved.insert(key);
        writeUnsaved();
    }
};

std::shared_ptr<SqlitePrefStore> SqlitePrefStore::openScratch(const std::string& dir, ProblemSink onProblem) {
    return open(dir, std::move(onProblem), true);
}

std::shared_ptr<SqlitePrefStore> SqlitePrefStore::open(const std::string& dir, ProblemSink onProblem) {
    return open(dir, std::move(onProblem), false);
}

std::shared_ptr<SqlitePrefStore> SqlitePrefStore::open(const std::string& dir, ProblemSink onProblem, bool scratch) {
    auto impl = std::make_unique<Impl>();
    impl->onProblem = std::move(onProblem);
    impl->scratch = scratch;
    auto store = [&impl] { return std::shared_ptr<SqlitePrefStore>(new SqlitePrefStore(std::move(impl))); };
    fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
    impl->path = folder / kFileName;

    std::error_code ec;
    fs::path firstMissing;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        firstMissing = p;
        if (p == p.parent_path()) break;
    }
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        impl->report("Preference folder " + folder.string() + " cannot be created; settings will not be saved");
        impl->notice = kNotSavedNotice;
        return store();
    }
    if (!firstMissing.empty())
        for (fs::path p = folder; p != firstMissing.parent_path() && !p.empty(); p = p.parent_path())
            syncDirectory(p.parent_path());

    auto failed = impl->open();
    if (failed && failed->damaged) {
        impl->closeDb();
        impl->cache.clear();
        auto aside = impl->moveAside();
        if (!aside) {
            impl->report("Preference database " + impl->path.string() + " is damaged (" + failed->reason +
                         ") and cannot be moved aside; settings will not be saved");
            impl->notice = kNotSavedNotice;
            return store();
        }
        impl->report("Preference database " + impl->path.string() + " is damaged (" + failed->reason + "); moved to " +
                     aside->string() + ", starting from defaults");
        failed = impl->open();
    }
    if (failed) {
        impl->report("Preference database " + impl->path.string() + " " + failed->reason +
                     "; settings will not be saved");
        impl->closeDb();
        impl->cache.clear();
        impl->readOnly = false;
        impl->notice = kNotSavedNotice;
    } else if (impl->readOnly) {
        impl->report("Preference database " + impl->path.string() +
                     " cannot be written (a read-only folder or file); progress is read from it but will not be saved");
        impl->notice = "Progress will not be saved: the save folder cannot be written";
    }
    return store();
}

SqlitePrefStore::SqlitePrefStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqlitePrefStore::~SqlitePrefStore() = default;

std::optional<PrefValue> SqlitePrefStore::get(const std::string& key) const {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return std::nullopt;
    return it->second;
}

void SqlitePrefStore::set(const std::string& key, const PrefValue& value) {
    auto it = impl_->cache.find(key);
    if (it != impl_->cache.end() && it->second == value && !impl_->unsaved.contains(key)) return;  // on disk
    impl_->cache.insert_or_assign(key, value);
    impl_->changed(key);
}

void SqlitePrefStore::remove(const std::string& key) {
    if (impl_->cache.erase(key) == 0 && !impl_->unsaved.contains(key)) return;
    impl_->changed(key);
}

void SqlitePrefStore::clear() {
    impl_->cache.clear();
    impl_->unsaved.clear();
    impl_->clearUnsaved = true;
    impl_->writeUnsaved();
}

void SqlitePrefStore::beginBatch() { ++impl_->batchDepth; }

void SqlitePrefStore::endBatch() {
    if (impl_->batchDepth > 0 && --impl_->batchDepth == 0) impl_->writeUnsaved();
}

std::string SqlitePrefStore::saveProblem() const { return impl_->notice; }

std::vector<std::string> SqlitePrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(impl_->cache.size());
    for (const auto& [key, value] : impl_->cache) out.push_back(key);
    return out;
}

}  // namespace fc
