/*
 * Runs the SQLite preference store on real files in a temporary folder and checks both what it
 * returns and what it leaves on disk. Persistence tests write through one store, close it or let
 * its process die, and then open a second store on the same folder, so the values seen can only
 * have come from the files. Small helpers read, overwrite or run SQL on the database outside the
 * store, which is how damage and odd rows are set up. The log and the clock are reached through
 * static calls, so the fixture resets them around a test. A separate suite at the end checks how
 * the default data folder follows the environment.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/headless/TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;
using fc::PrefValue;

// A file that is missing gives an empty string rather than an error, so comparing the result with
// non-empty text also proves that the file exists.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Truncating matters when the old file was longer, since its tail would otherwise survive. The
// stream closes on return, so the bytes are in the file before a store opens it.
void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a file with a connection of its own, as another program would.
void rawSql(const fs::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &err);
    // The message is copied before SQLite frees it, and the connection is closed before the result
    // is asserted, because a failing ASSERT returns at once and would leave the handle open.
    std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(h);
    ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// Returns bare file names, so they compare directly with expected names. The prefix also matches a
// moved log or index such as one ending in -wal, and the sort is needed because a directory is
// listed in no particular order.
std::vector<fs::path> damagedFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("prefs.db.damaged-")) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
}

class SqliteStore : public ::testing::Test {
protected:
    void SetUp() override {
        fc::Log::clear();
        // Moved-aside files carry this time in their names, so with the pin a test can expect
        // exactly prefs.db.damaged-20240315-113000.
        fc::Clock::pin(1710502200, 0);  // 2024-03-15 11:30:00 UTC
    }
    // The pin outlives the fixture object, so it has to be lifted here or later tests in the same
    // process would run on a stopped clock.
    void TearDown() override { fc::Clock::unpin(); }

    fs::path db() const { return fs::path(dir.path()) / "prefs.db"; }

    fc::TempDir dir;
};

TEST_F(SqliteStore, EverythingSetIsThereAfterReopening) {
    {
        auto store = fc::SqlitePrefStore::open(dir.path());
        store->set("Total_Cash", PrefValue{1250});
        store->set("volume", PrefValue{0.1f});
        // Text that looks like a number must come back as text. This one is far outside the range
        // of a 32-bit int.
        store->set("CurDate3", PrefValue{std::string("-8584911046854775808")});
        store->set("gone", PrefValue{1});
        store->remove("gone");
        store->set("Total_Cash", PrefValue{1300});
    }
    auto store = fc::SqlitePrefStore::open(dir.path());
    // The comparison depends on order: keys come back sorted by byte, capitals before small
    // letters, not in the order they were set.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"CurDate3", "Total_Cash", "volume"}));
    EXPECT_EQ(store->get("Total_Cash"), PrefValue{1300});
    EXPECT_EQ(store->get("volume"), PrefValue{0.1f});  // the float comes back bit for bit
    EXPECT_EQ(store->get("CurDate3"), PrefValue{std::string("-8584911046854775808")});
    EXPECT_EQ(store->get("gone"), std::nullopt);
    EXPECT_TRUE(fc::Log::lines().empty());
}

// A set must be on disk when it returns: a process that dies right after it, without closing
// anything, leaves the value behind.
TEST_F(SqliteStore, ASetSurvivesTheProcessDyingRightAfterIt) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = fc::SqlitePrefStore::open(dir.path());
        store->set("Total_Cash", PrefValue{4321});
        store->set("level_no_array", PrefValue{std::string("AQEAAAA=")});
        // Wipes the two keys set above, so finding isSound alone afterwards shows that the clear
        // reached the disk too, and in its place between the sets.
        store->clear();
        store->set("isSound", PrefValue{0});
        _exit(0);  // no destructors, no checkpoint, no close
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));

    // Opened only after the child has been waited for, so the parent reads what a dead process
    // left and never competes with a live one.
    auto store = fc::SqlitePrefStore::open(dir.path());
    EXPECT_EQ(store->keys(), std::vector<std::string>{"isSound"});
    EXPECT_EQ(store->get("isSound"), PrefValue{0});
}

// Runs `body` in a child process that dies without closing anything when it returns.
void dieAfter(const std::function<void()>& body) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A body may end the child itself with _exit, and its code then reaches the check below: 0
        // passes, 7 fails the test. An ASSERT that fails in this helper returns from the helper
        // only, not from the calling test.
        body();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
}

// A batch is one transaction: a process that dies inside it leaves none of its keys, one that dies right
// after its end leaves all of them. Reads see every write at once, and an inner batch does not write.
TEST_F(SqliteStore, ABatchReachesTheDiskWholeWhenTheOutermostBatchEnds) {
    dieAfter([&] {
        auto store = fc::SqlitePrefStore::open(dir.path());
        fc::Prefs::use(store);
        // Set before any batch is open, so it is saved on its own and gives the later delete
        // something to undo.
        fc::Prefs::setInt("before", 1);
        fc::Prefs::Batch outer;
        fc::Prefs::setInt("Total_Cash", 1000);
        {
            fc::Prefs::Batch inner;
            fc::Prefs::setString("name", "Ann");
            fc::Prefs::deleteKey("before");
            // Ends the inner level only. The outer batch is still open, so the name and the delete
            // stay unwritten with Total_Cash.
            inner.commit();
        }
        // Leaves without committing the outer batch or running its destructor. The exit code
        // carries the read check to the parent: both the new value and the delete must be visible
        // before anything is written.
        _exit(fc::Prefs::getInt("Total_Cash") == 1000 && !fc::Prefs::hasKey("before") ? 0 : 7);  // inside it
    });
    auto store = fc::SqlitePrefStore::open(dir.path());
    // The key deleted inside the lost batch is still there, and neither Total_Cash nor name
    // appears, so no part of the batch was saved.
    EXPECT_EQ(store->keys(), std::vector<std::string>{"before"});
    // Let go before the next fork, because an SQLite connection must not be carried into a child
    // process.
    store.reset();

    dieAfter([&] {
        auto store = fc::SqlitePrefStore::open(dir.path());
        fc::Prefs::use(store);
        {
            fc::Prefs::Batch batch;
            fc::Prefs::setInt("Total_Cash", 1000);
            fc::Prefs::setString("name", "Ann");
            fc::Prefs::deleteKey("before");
            batch.commit();
        }
    });
    store = fc::SqlitePrefStore::open(dir.path());
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"Total_Cash", "name"}));
    EXPECT_EQ(store->get("name"), PrefValue{std::string("Ann")});
}

TEST_F(SqliteStore, OneTypedRowPerKeyInAWriteAheadLoggedFile) {
    auto store = fc::SqlitePrefStore::open(dir.path());
    store->set("i", PrefValue{7});
    store->set("f", PrefValue{1.5f});
    store->set("s", PrefValue{std::string("x")});
    // Setting the same key again must replace its row, so three rows are expected below, not four.
    store->set("i", PrefValue{8});

    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &h), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    // Reads both the type number the store wrote and the storage class SQLite really used, so a
    // value saved under the right number but in the wrong form would show.
    ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT key, type, typeof(value) FROM prefs ORDER BY key", -1, &s, nullptr),
              SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(s) == SQLITE_ROW)
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + " " +
                       std::to_string(sqlite3_column_int(s, 1)) + " " +
                       reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
    sqlite3_finalize(s);
    // Write-ahead logging is recorded in the database file, so this separate connection reports
    // the mode the store chose.
    ASSERT_EQ(sqlite3_prepare_v2(h, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // Copied into a string first, because finalizing the statement frees the text it points to.
    std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(h);

    // The first number is the type: 0 for int, 1 for float, 2 for string. The float 1.5 therefore
    // gives "f 1 real".
    EXPECT_EQ(rows, (std::vector<std::string>{"f 1 real", "i 0 integer", "s 2 text"}));
    EXPECT_EQ(mode, "wal");
}

TEST_F(SqliteStore, CreatesTheFolderWithItsParents) {
    // Two levels are missing here, share and fourcounters, so making only the last folder would
    // fail.
    fs::path nested = fs::path(dir.path()) / "share" / "fourcounters";
    {
        auto store = fc::SqlitePrefStore::open(nested.string());
        store->set("privacypolicy", PrefValue{1});
    }
    EXPECT_TRUE(fs::exists(nested / "prefs.db"));
    EXPECT_EQ(fc::SqlitePrefStore::open(nested.string())->get("privacypolicy"), PrefValue{1});
}

TEST_F(SqliteStore, UnreadableRowsAreSkippedAndTheRestLoads) {
    fc::SqlitePrefStore::open(dir.path())->set("Total_Cash", PrefValue{50});
    // Three ways for a row to be unusable: an unknown type number, text stored under the int type,
    // and 5000000000, which is above the largest 32-bit int, 2147483647.
    rawSql(db(),
           "INSERT INTO prefs VALUES('bad_type', 9, 1);"
           "INSERT INTO prefs VALUES('int_as_text', 0, 'seven');"
           "INSERT INTO prefs VALUES('too_big', 0, 5000000000);");

    auto store = fc::SqlitePrefStore::open(dir.path());
    EXPECT_EQ(store->keys(), std::vector<std::string>{"Total_Cash"});
    EXPECT_TRUE(fc::Log::contains("ignored 3 unreadable entries"));
    // Bad rows are not treated as a damaged file, so the database stays in place with its good
    // row.
    EXPECT_TRUE(damagedFiles(dir.path()).empty());
}

// Another program holding the write lock makes a save fail: the run keeps the value and the next set of the
// same value, once the lock is gone, still writes it.
TEST_F(SqliteStore, AFailedSaveIsRetriedByTheNextSetOfTheKey) {
    auto store = fc::SqlitePrefStore::open(dir.path());
    store->set("Total_Cash", PrefValue{100});

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    // Takes the write lock at once without changing anything, so the store can still have read the
    // file but cannot save to it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->set("Total_Cash", PrefValue{250});
    EXPECT_EQ(store->get("Total_Cash"), PrefValue{250});
    EXPECT_EQ(fc::Log::count("cannot save \"Total_Cash\""), 1);
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // Memory already holds 250 while the file was left at 100 by the failed save, so this set must
    // not be taken for one that changes nothing.
    store->set("Total_Cash", PrefValue{250});
    store.reset();
    EXPECT_EQ(fc::SqlitePrefStore::open(dir.path())->get("Total_Cash"), PrefValue{250});
}

// How a file can be damaged; each one is moved aside and the game starts from defaults.
struct Damage {
    const char* name;
    // Gets the path where the database belongs. The folder is new for each case, so the function
    // creates the broken file itself.
    std::function<void(const fs::path& db)> apply;
    bool unreadable = false;  // SQLite cannot even read the header, so a log beside it stays as it was
};

// GoogleTest picks this up to show a case by its name in messages instead of dumping the bytes of
// the struct.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

class DamagedDatabase : public SqliteStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedDatabase, IsMovedAsideLoggedOnceAndReplacedByAnEmptyStore) {
    const Damage& damage = GetParam();
    damage.apply(db());
    // Taken after the damage and before the store opens the file, so the copy moved aside can be
    // compared byte for byte.
    std::string original = readAll(db());
    fs::path wal = db();
    wal += "-wal";
    if (damage.unreadable) writeAll(wal, "log of the broken file");

    auto store = fc::SqlitePrefStore::open(dir.path());

    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(fc::Log::count(db().string()), 1);
    EXPECT_TRUE(fc::Log::contains("damaged"));
    const std::string aside = "prefs.db.damaged-20240315-113000";
    // A log or index may or may not have been moved along, so only the names are checked and an
    // empty list passes. The comparison with the original bytes below is what proves the main file
    // was kept.
    for (const fs::path& f : damagedFiles(dir.path()))
        EXPECT_TRUE(f == aside || f == aside + "-wal" || f == aside + "-shm") << f;
    if (damage.unreadable) {
        EXPECT_EQ(readAll(fs::path(dir.path()) / (aside + "-wal")), "log of the broken file");
    }
    EXPECT_EQ(readAll(fs::path(dir.path()) / aside), original);

    // The fresh file is a working store again.
    store->set("Total_Cash", PrefValue{999});
    store.reset();
    // Drops the damage report, so the empty log at the end speaks for the reopening alone.
    fc::Log::clear();
    EXPECT_EQ(fc::SqlitePrefStore::open(dir.path())->get("Total_Cash"), PrefValue{999});
    EXPECT_TRUE(fc::Log::lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedDatabase,
    ::testing::Values(
        Damage{"NotADatabase", [](const fs::path& db) { writeAll(db, std::string(8192, 'x')); }, true},
        Damage{"TruncatedHeader",
               [](const fs::path& db) { writeAll(db, std::string("SQLite format 3\0", 16) + "xyz"); }, true},
        Damage{"AnotherProgramsDatabase",
               [](const fs::path& db) { rawSql(db, "CREATE TABLE scores(player TEXT, points INTEGER)"); }},
        Damage{"WrongColumns", [](const fs::path& db) { rawSql(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, v)"); }},
        Damage{"FailsIntegrityCheck",
               [](const fs::path& db) {
                   {
                       // The inner block closes the store before the bytes are read. A clean close
                       // brings the log into the main file; otherwise the rows could still be
                       // missing from it.
                       auto store = fc::SqlitePrefStore::open(db.parent_path().string());
                       for (int i = 0; i < 400; ++i)
                           store->set("key_" + std::to_string(i), PrefValue{std::string(40, 'a' + i % 26)});
                   }
                   std::string bytes = readAll(db);
                   // Makes sure there are more than 12288 bytes, three pages of 4096, to damage.
                   // The values alone take 400 times 40, or 16000. The scribbling starts at byte
                   // 4104, so the first page with the header and schema stays whole.
                   ASSERT_GT(bytes.size(), 4096u * 3);
                   // Scribble over the table's pages but keep the file header readable.
                   for (size_t i = 4096 + 8; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
                   writeAll(db, bytes);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStore, ASecondDamageInTheSameSecondKeepsTheFirstCopy) {
    writeAll(db(), "first broken file, definitely not SQLite");
    fc::SqlitePrefStore::open(dir.path())->set("a", PrefValue{1});
    // Replaces the fresh database made by the line above. The clock is pinned, so the second move
    // wants the same name as the first and has to take the suffix -2 instead of overwriting that
    // copy.
    writeAll(db(), "second broken file, definitely not SQLite");
    fc::SqlitePrefStore::open(dir.path());

    fs::path first = fs::path(dir.path()) / "prefs.db.damaged-20240315-113000";
    fs::path second = fs::path(dir.path()) / "prefs.db.damaged-20240315-113000-2";
    EXPECT_EQ(readAll(first), "first broken file, definitely not SQLite");
    EXPECT_EQ(readAll(second), "second broken file, definitely not SQLite");
}

TEST_F(SqliteStore, AFolderThatCannotBeMadeStillGivesAWorkingStoreForTheRun) {
    // A regular file as the parent makes creating the folder fail for root as well, which taking
    // away write permission would not.
    fs::path blocker = fs::path(dir.path()) / "file";
    writeAll(blocker, "in the way");

    auto store = fc::SqlitePrefStore::open((blocker / "fourcounters").string());
    store->set("Total_Cash", PrefValue{5});
    EXPECT_EQ(store->get("Total_Cash"), PrefValue{5});
    EXPECT_TRUE(fc::Log::contains("settings will not be saved"));
    EXPECT_EQ(readAll(blocker), "in the way");
}

TEST_F(SqliteStore, AFileThatCannotBeOpenedIsLeftAlone) {
    fs::create_directory(db());  // a folder where the file should be: not damage, so nothing is moved

    auto store = fc::SqlitePrefStore::open(dir.path());
    store->set("x", PrefValue{1});
    EXPECT_EQ(store->get("x"), PrefValue{1});
    EXPECT_TRUE(fc::Log::contains("settings will not be saved"));
    EXPECT_TRUE(damagedFiles(dir.path()).empty());
    EXPECT_TRUE(fs::is_directory(db()));
}

struct DataDirCase {
    const char* name;
    const char* xdg;  // null: unset
    const char* expected;
};

void PrintTo(const DataDirCase& c, std::ostream* os) { *os << c.name; }

// Environment variables belong to the whole process, so both are saved before a case and put back
// after it.
class DefaultDataDir : public ::testing::TestWithParam<DataDirCase> {
protected:
    void SetUp() override {
        // Kept as an optional copy: unset and empty stay distinct, and the pointer from getenv may
        // not survive the setenv calls that follow.
        if (const char* x = std::getenv("XDG_DATA_HOME")) savedXdg = x;
        if (const char* h = std::getenv("HOME")) savedHome = h;
        // A fixed home folder makes the expected paths the same on any machine.
        setenv("HOME", "/home/cook", 1);
    }
    void TearDown() override {
        restore("XDG_DATA_HOME", savedXdg);
        restore("HOME", savedHome);
    }
    static void restore(const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> savedXdg, savedHome;
};

TEST_P(DefaultDataDir, FollowsTheDesktopConvention) {
    if (GetParam().xdg)
        setenv("XDG_DATA_HOME", GetParam().xdg, 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(fc::defaultDataDir(), GetParam().expected);
}

// Only an absolute XDG_DATA_HOME is followed. Unset, empty and relative values such as rel/dir all
// fall back to .local/share under the home folder, and fourcounters is added in either case.
INSTANTIATE_TEST_SUITE_P(Env, DefaultDataDir,
                         ::testing::Values(DataDirCase{"Xdg", "/data/xdg", "/data/xdg/fourcounters"},
                                           DataDirCase{"Unset", nullptr, "/home/cook/.local/share/fourcounters"},
                                           DataDirCase{"Empty", "", "/home/cook/.local/share/fourcounters"},
                                           DataDirCase{"Relative", "rel/dir", "/home/cook/.local/share/fourcounters"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
