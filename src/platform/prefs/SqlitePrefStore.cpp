#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "../engine/Log.h"
#include "DataFolderLock.h"
#include "PrefStore.h"
#include "SaveFile.h"

namespace fc {

namespace fs = std::filesystem;
using namespace savefile;

namespace {

constexpr const char* kFileName = "prefs.db";
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;
// How long one try waits for another program's lock while the store opens and closes...
constexpr int kBusyTimeoutMs = 2000;
// ...and while the game plays, where a save runs inside a frame: a lock still held then is not waited for, the
// change is kept and tried again.
constexpr int kPlayBusyTimeoutMs = 4;
// Another program's lock on the file is waited for this long in all when the store opens or closes, a try at a
// time.
constexpr auto kOpenWait = std::chrono::seconds(10);
constexpr auto kOpenRetryPause = std::chrono::milliseconds(100);
constexpr const char* kNotSavedNotice = "Progress will not be saved: the save file cannot be opened";
constexpr const char* kDiskFullNotice = "Progress is not being saved: the disk is full";
constexpr const char* kCannotWriteNotice = "Progress is not being saved: the save file cannot be written";
constexpr const char* kInUseNotice = "Progress is not being saved: the save file is in use";
constexpr const char* kReadOnlyNotice = "Progress will not be saved: the save folder cannot be written";
constexpr const char* kUnlockedNotice = "This save cannot be locked: play it in one game at a time";

// Why an opened file cannot be used: damage (move it aside) or trouble reaching it (leave it alone).
struct OpenProblem {
    bool damaged = false;
    std::string reason;
    int code = SQLITE_OK;  // SQLite's result, when it gave one
};

}  // namespace

struct SqlitePrefStore::Impl {
    fs::path path;
    // Held for as long as the store lives, whoever holds the store last; null for a folder of its own.
    std::unique_ptr<DataFolderLock> lock;
    sqlite3* db = nullptr;  // null: this run keeps its settings in memory only
    Statement upsert, erase, eraseAll, begin, commit, rollback;
    std::map<std::string, PrefValue, std::less<>> cache;
    // Keys whose value (or absence) is not on disk yet: written at the next commit, kept when it fails.
    std::set<std::string, std::less<>> unsaved;
    bool clearUnsaved = false;  // a clear not on disk yet; runs before the unsaved keys
    int batchDepth = 0;
    bool failing = false;   // one report per run of failed writes, not one per frame
    bool readOnly = false;  // read as found in a folder that cannot be written; nothing is saved
    // Read as found because it could not be written when the run began (a full disk, a lock): the next
    // write opens it for writing again, until that works.
    bool writeLater = false;
    bool toldUnreadable = false;  // unreadable rows are reported once, not at every reopening
    std::string notice;           // what the player is told while progress is not being saved
    std::string lockNotice;       // told while nothing else is: a second game on this save would not be stopped
    ProblemSink onProblem;
    bool scratch = false;  // in a folder deleted when the run ends: nothing is synced
    int busyMs = kBusyTimeoutMs;
    fs::path readFrom;            // when set, connections read this copy of the file instead
    int lastFailure = SQLITE_OK;  // why the last write (or reopening) failed
    bool closed = false;
    std::set<std::string, std::less<>> toldUndecodable;  // values the game could not decode, reported once each

    void report(const std::string& line) {
        Log::error(line);
        if (onProblem) onProblem(line);
    }

    ~Impl() { close(); }

    size_t unsavedCount() const { return unsaved.size() + (clearUnsaved ? 1 : 0); }

    void useBusyTimeout(int ms) {
        busyMs = ms;
        if (db) sqlite3_busy_timeout(db, ms);
    }

    // Closing is the last chance to save: another program's lock is waited for as at the start.
    Unsaved close() {
        if (closed) return Unsaved::none;
        batchDepth = 0;
        useBusyTimeout(kBusyTimeoutMs);
        auto start = std::chrono::steady_clock::now();
        bool told = false;
        while (!writeUnsaved() && failing && isLock(lastFailure) &&
               std::chrono::steady_clock::now() - start < kOpenWait) {
            if (!told)
                report("Preference database " + path.string() +
                       " is locked by another program; waiting for it to save " + std::to_string(unsavedCount()) +
                       (unsavedCount() == 1 ? " change" : " changes"));
            told = true;
            std::this_thread::sleep_for(kOpenRetryPause);
        }
        size_t left = unsavedCount();
        Unsaved result = Unsaved::none;
        if (failing && left > 0) {
            report("Preference database " + path.string() + ": " + std::to_string(left) +
                   (left == 1 ? " change" : " changes") + " of this run could not be saved" +
                   (isLock(lastFailure) ? " (another program keeps the save file locked)" : ""));
            // Nothing there outlives the run, so nothing is lost.
            if (!scratch) result = isLock(lastFailure) ? Unsaved::locked : Unsaved::failed;
        }
        closeDb();
        closed = true;
        return result;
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
        return {isDamage(rc), what + ": " + (msg ? msg : sqlite3_errstr(rc)), rc};
    }

    // What the player is told while writes with this result fail. A log index that cannot grow is a full disk.
    const char* noticeFor(int rc) const {
        if ((rc & 0xff) == SQLITE_FULL || rc == SQLITE_IOERR_SHMSIZE || lowOnSpace(path.parent_path()))
            return kDiskFullNotice;
        return isLock(rc) ? kInUseNotice : kCannotWriteNotice;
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
        const fs::path& at = readFrom.empty() ? path : readFrom;
        std::string name = query ? uriOf(at, query) : at.string();
        int rc = sqlite3_open_v2(name.c_str(), &db, flags | (query ? SQLITE_OPEN_URI : 0), nullptr);
        if (rc != SQLITE_OK) return problem(rc, "cannot open");
        sqlite3_busy_timeout(db, busyMs);
        sqlite3_extended_result_codes(db, 1);
        return std::nullopt;
    }

    // Read-only, so that a damaged file and its log are moved aside exactly as they were found:
    // a writing connection would replay or delete the log when it closes.
    // A transaction of the rollback journal cut short (a kill, a power cut, a failed deletion of the journal)
    // leaves a hot journal, which only a connection that may write can roll back: a read-only look would fail
    // on it at every start. The file is rolled back first and then looked at as usual.
    std::optional<OpenProblem> inspect(bool& fresh) {
        for (bool rolledBack = false;; rolledBack = true) {
            if (auto p = connect(SQLITE_OPEN_READONLY)) return p;
            auto p = check(fresh);
            closeDb();
            if (!p || p->code != SQLITE_READONLY_ROLLBACK || rolledBack) return p;
            if (auto q = rollBack()) return q;
        }
    }

    std::optional<OpenProblem> rollBack() {
        if (auto p = connect(SQLITE_OPEN_READWRITE)) return p;
        int rc = run("SELECT count(*) FROM sqlite_schema");  // the first read rolls the journal back
        auto p = rc == SQLITE_OK ? std::nullopt : std::optional(problem(rc, "cannot roll back an unfinished save"));
        closeDb();
        if (!p) Log::info("Preference database " + path.string() + ": rolled back a save that was cut short");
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

    // Reads the file as it is, writing nothing beside it, into the cache; the connection is closed after.
    // The log's index may be impossible to make or grow (a read-only folder, a full disk): SQLite then reads
    // the log into memory when the index file is there, and a file with no log to replay only as immutable.
    // Immutable ignores locks, so it is not for a file another program is writing (`locked`).
    std::optional<OpenProblem> look(bool locked = false) {
        bool fresh = false;
        auto attempt = [&](const char* query) {
            closeDb();
            auto p = connect(SQLITE_OPEN_READONLY, query);
            if (!p) p = check(fresh);
            return p;
        };
        fs::path wal = path, shm = path;
        wal += "-wal";
        shm += "-shm";
        std::error_code ec;
        auto p = attempt("mode=ro");
        std::optional<fs::path> copy;
        if (p && p->code == SQLITE_READONLY_ROLLBACK && (copy = rolledBackCopy())) {
            readFrom = *copy;
            p = attempt("mode=ro");
        }
        if (p && !copy && fs::exists(shm, ec)) p = attempt("mode=ro&readonly_shm=1");
        if (p && !copy && !locked && (!fs::exists(wal, ec) || fs::file_size(wal, ec) == 0)) p = attempt("immutable=1");
        if (!p && !fresh) p = loadRows();
        closeDb();
        if (copy) fs::remove_all(copy->parent_path(), ec);
        readFrom.clear();
        return p;
    }

    // A hot journal this run cannot roll back in place (a read-only folder): it is rolled back in a copy of the
    // file and its journal in a temporary folder, so the save shows as its last whole save left it and nothing
    // beside it changes. Returns the rolled-back copy.
    std::optional<fs::path> rolledBackCopy() const {
        std::string dir = (fs::temp_directory_path() / "fourcounters-rollback-XXXXXX").string();
        if (!::mkdtemp(dir.data())) return std::nullopt;
        fs::path copy = fs::path(dir) / kFileName, journal = path, journalCopy = copy;
        journal += "-journal";
        journalCopy += "-journal";
        std::error_code ec;
        for (const auto& [from, to] : {std::pair{path, copy}, std::pair{journal, journalCopy}}) {
            if (!ec) fs::copy_file(from, to, ec);
            if (!ec) fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, ec);
        }
        sqlite3* h = nullptr;
        bool rolledBack = !ec && sqlite3_open_v2(copy.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                          sqlite3_exec(h, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(h);
        if (rolledBack) return copy;
        fs::remove_all(dir, ec);
        return std::nullopt;
    }

    // A file the player cannot write (a read-only folder, or the file itself): its progress shows, nothing
    // is saved, and it is never moved aside.
    std::optional<OpenProblem> openReadOnly() {
        readOnly = true;
        auto p = look();
        if (p) p->damaged = false;
        return p;
    }

    // A lock another program holds is waited for: starting from defaults would write them over the save.
    std::optional<OpenProblem> openWaiting() {
        auto start = std::chrono::steady_clock::now();
        bool told = false;
        for (;;) {
            auto p = open();
            if (!p || !isLock(p->code) || std::chrono::steady_clock::now() - start >= kOpenWait) return p;
            closeDb();
            cache.clear();
            readOnly = false;
            if (!told)
                report("Preference database " + path.string() + " is locked by another program (" + p->reason +
                       "); waiting for it");
            told = true;
            std::this_thread::sleep_for(kOpenRetryPause);
        }
    }

    // The file could not be written when the run began: tries again, keeping what the run has changed.
    bool reconnect() {
        if (unsaved.empty() && !clearUnsaved) return false;
        auto p = open();
        if (p || readOnly) {
            if (p) lastFailure = p->code;
            closeDb();
            readOnly = false;
            return false;
        }
        writeLater = false;
        return true;
    }

    std::optional<OpenProblem> open() {
        std::error_code ec;
        bool exists = fs::exists(path, ec);
        bool fresh = !exists;  // an existing file turns out fresh only when it holds no table (checkSchema)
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
        fresh = sqlite3_column_int(objects.get(), 0) == 0;
        if (fresh) return std::nullopt;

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
        int rc;
        std::vector<std::string> skipped;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            sqlite3_stmt* s = rows.get();
            std::string k = text(s, 0);
            // What this run changed before the file could be opened for writing is newer than the file.
            if (clearUnsaved || unsaved.contains(k)) continue;
            int storage = sqlite3_column_type(s, 2);
            switch (sqlite3_column_int(s, 1)) {
                case kTypeInt: {
                    sqlite3_int64 v = sqlite3_column_int64(s, 2);
                    if (storage == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX)
                        cache[k] = static_cast<int>(v);
                    else
                        skipped.push_back(k);
                    break;
                }
                case kTypeFloat:
                    if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
                        cache[k] = static_cast<float>(sqlite3_column_double(s, 2));
                    else
                        skipped.push_back(k);
                    break;
                case kTypeString:
                    if (storage == SQLITE_TEXT)
                        cache[k] = text(s, 2);
                    else
                        skipped.push_back(k);
                    break;
                default:
                    skipped.push_back(k);
            }
        }
        if (rc != SQLITE_DONE) return problem(rc, "cannot read");
        if (!skipped.empty() && !toldUnreadable) {
            // The game writes its default over such a key, so the player must hear what was there.
            std::string names;
            for (size_t i = 0; i < skipped.size() && i < 5; ++i) names += (i ? ", \"" : "\"") + skipped[i] + "\"";
            if (skipped.size() > 5) names += " and " + std::to_string(skipped.size() - 5) + " more";
            report("Preference database " + path.string() + ": ignored " + std::to_string(skipped.size()) +
                   (skipped.size() == 1 ? " unreadable entry (" : " unreadable entries (") + names +
                   "): a value of the wrong type or out of range; the game uses its default instead");
            toldUnreadable = true;
        }
        return std::nullopt;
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
        if (closed) return false;
        if (writeLater && batchDepth == 0 && !reconnect()) return false;
        if (!db || readOnly || batchDepth > 0) return false;
        if (unsaved.empty() && !clearUnsaved) return true;
        std::string message;
        int rc = commitUnsaved(message);
        if ((rc & 0xff) == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR) {
            // The log may hold the disk's last free pages: fold it into the file, cut it back, try once more.
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            rc = commitUnsaved(message);
        }
        lastFailure = rc;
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
            notice = noticeFor(rc);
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
    auto store = [&impl] {
        impl->useBusyTimeout(kPlayBusyTimeoutMs);
        return std::shared_ptr<SqlitePrefStore>(new SqlitePrefStore(std::move(impl)));
    };
    fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
    impl->path = folder / kFileName;

    if (!createDataFolder(folder.string())) {
        impl->report("Preference folder " + folder.string() + " cannot be created; settings will not be saved");
        impl->notice = kNotSavedNotice;
        return store();
    }
    // A folder of its own needs no lock; any other may be in use by another game (throws DataFolderInUse).
    if (!scratch) {
        impl->lock = std::make_unique<DataFolderLock>(impl->path.string());
        if (!impl->lock->problem().empty()) {
            impl->report("Preference database " + impl->path.string() + " cannot be locked (" + impl->lock->problem() +
                         "); a second game on it would not be stopped");
            impl->lockNotice = kUnlockedNotice;
        }
    }
    std::error_code ec;
    if (!fs::exists(impl->path, ec) && !writable(folder)) {
        impl->report("Preference folder " + folder.string() +
                     " cannot be written (a read-only folder) and holds no save; the game starts from defaults "
                     "and nothing is saved");
        impl->readOnly = true;
        impl->notice = kReadOnlyNotice;
        return store();
    }

    auto failed = impl->openWaiting();
    if (failed && failed->damaged) {
        impl->closeDb();
        impl->cache.clear();
        auto aside = moveAside(impl->path);
        if (!aside) {
            impl->report("Preference database " + impl->path.string() + " is damaged (" + failed->reason +
                         ") and cannot be moved aside; settings will not be saved");
            impl->notice = kNotSavedNotice;
            return store();
        }
        impl->report("Preference database " + impl->path.string() + " is damaged (" + failed->reason + "); moved to " +
                     aside->string() + ", starting from defaults");
        // The lock went with the old file.
        if (impl->lock) impl->lock = std::make_unique<DataFolderLock>(impl->path.string());
        failed = impl->open();
    }
    if (failed && !impl->readOnly) {
        // Not damage: the file is there but cannot be written now (a full disk, an I/O error, a lock held past
        // the wait). Its progress shows, and what the run changes is written once the file can be written.
        impl->closeDb();
        impl->cache.clear();
        std::optional<OpenProblem> unread;
        bool saved = fs::exists(impl->path, ec) && fs::file_size(impl->path, ec) > 0;
        if (fs::exists(impl->path, ec)) unread = impl->look(isLock(failed->code));
        if (!unread) {
            impl->writeLater = true;
            impl->failing = true;
            impl->lastFailure = failed->code;
            impl->notice = impl->noticeFor(failed->code);
            impl->report("Preference database " + impl->path.string() + " cannot be written (" + failed->reason +
                         (impl->notice == kDiskFullNotice ? "; the disk is full" : "") +
                         (saved ? "); progress is read from it and will be saved once it can be written"
                                : "); there is no save yet: progress will be saved once it can be written"));
            return store();
        }
        if (isLock(failed->code) || isLock(unread->code))
            throw DataFolderInUse("the save file " + impl->path.string() + " is held by another program (" +
                                      failed->reason + "); close it first",
                                  "The save file\n" + impl->path.string() +
                                      "\nis held by another program.\n\nClose that program first, then start "
                                      "Four Counters again.");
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
        impl->notice = kReadOnlyNotice;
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

std::string SqlitePrefStore::saveProblem() const { return impl_->notice.empty() ? impl_->lockNotice : impl_->notice; }

void SqlitePrefStore::retryUnsaved() {
    if (impl_->failing && !impl_->closed && impl_->batchDepth == 0 && impl_->unsavedCount() > 0) impl_->writeUnsaved();
}

void SqlitePrefStore::reportUndecodable(const std::string& key, const std::string& why) {
    if (!impl_->toldUndecodable.insert(key).second) return;
    impl_->report("Preference database " + impl_->path.string() + ": ignored an unreadable entry (\"" + key +
                  "\": " + why + "); the game uses its default instead");
}

SqlitePrefStore::Unsaved SqlitePrefStore::close() { return impl_->close(); }

std::vector<std::string> SqlitePrefStore::keys() const {
    std::vector<std::string> out;
    out.reserve(impl_->cache.size());
    for (const auto& [key, value] : impl_->cache) out.push_back(key);
    return out;
}

}  // namespace fc
