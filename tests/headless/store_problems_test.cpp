/*
 * Starts the game as a separate process with a preference store it cannot use, or cannot fully
 * read, and checks that the player is told. Each case's prepare function builds the bad data
 * folder inside a temporary directory and returns the path that goes to --data-dir. The run must
 * still exit with 0, and the expected words must be found both on standard error and in the trace
 * on standard output. A last test passes an undecodable value through --pref instead of a folder
 * and also checks that the message is given once.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/headless/TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

bool has(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

// A data folder the store cannot use, and what the player must be told about it.
struct Unusable {
    const char* name;
    std::function<std::string(const fs::path& tmp)> prepare;  // returns the --data-dir
    // A fragment rather than the whole message, since the full text may carry paths that change
    // with the temporary folder.
    const char* said;
};

void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }

// A save whose Total_Cash row holds `value` (SQL), as another program or a damaged disk could leave it.
std::string saveWithCash(const fs::path& t, const std::string& value) {
    // The game's own store creates the database and the row first. An UPDATE that matches no row
    // still returns SQLITE_OK, so without the row the damage would silently not happen.
    fs::path dir = t / "data";
    fc::SqlitePrefStore::open(dir.string())->set("Total_Cash", fc::PrefValue{41166});
    sqlite3* db = nullptr;
    // The value is pasted in as raw SQL, so the caller picks the type: 'lots' with its quotes
    // stores text, 5000000000 without quotes stores an integer above the int limit of 2147483647.
    std::string sql = "UPDATE prefs SET value = " + value + " WHERE key = 'Total_Cash'";
    if (sqlite3_open((dir / "prefs.db").c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(db);
    // Closed on the failure path too, because sqlite3_open normally hands back a handle even when
    // it fails, and that handle also supplies the error text.
    sqlite3_close(db);
    return dir.string();
}

class UnusableStore : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableStore, IsReportedOnStandardErrorAndInTheTrace) {
    fc::TempDir tmp;
    std::string dataDir = GetParam().prepare(tmp.path());
    auto r = runGame({"--headless", "--assets", FC_TEST_ASSETS_DIR, "--scene", "script_basic", "--data-dir", dataDir,
                      "--trace", "--script", "-"},
                     "frames 1\n");
    // A store that cannot be used costs the player the saved settings, not the session.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(has(r.err, GetParam().said)) << r.err;
    EXPECT_TRUE(has(r.out, std::string("preferences: ")) && has(r.out, GetParam().said)) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusableStore,
    ::testing::Values(Unusable{"DataDirIsAFile",
                               [](const fs::path& t) {
                                   // The unnamed stream is destroyed at the end of the statement,
                                   // so the file is written and closed before the game starts.
                                   std::ofstream(t / "file") << "x";
                                   return (t / "file").string();
                               },
                               "cannot be created; settings will not be saved"},
                      Unusable{"ParentIsAFile",
                               [](const fs::path& t) {
                                   std::ofstream(t / "file") << "x";
                                   // A folder cannot be created below a regular file, so this
                                   // fails one level higher than the case before.
                                   return (t / "file" / "fourcounters").string();
                               },
                               "cannot be created; settings will not be saved"},
                      Unusable{"DatabaseIsAFolder",
                               [](const fs::path& t) {
                                   fs::create_directories(t / "data" / "prefs.db");
                                   return (t / "data").string();
                               },
                               "settings will not be saved"},
                      Unusable{"DamagedDatabase",
                               [](const fs::path& t) {
                                   fs::create_directories(t / "data");
                                   // 4096 bytes of 'x' have no SQLite header, hence the "file is
                                   // not a database" in the expected text.
                                   std::ofstream(t / "data" / "prefs.db") << std::string(4096, 'x');
                                   return (t / "data").string();
                               },
                               "is damaged (integrity check: file is not a database); moved to"},
                      Unusable{"CashHoldsText", [](const fs::path& t) { return saveWithCash(t, "'lots'"); },
                               "ignored 1 unreadable entry (\"Total_Cash\")"},
                      Unusable{"CashOutsideInt", [](const fs::path& t) { return saveWithCash(t, "5000000000"); },
                               "ignored 1 unreadable entry (\"Total_Cash\")"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A value the store reads but the game cannot decode (an array that is not Base64, a date that is not a
// number) reads as the default, which the game then writes over it: the player is told, once.
TEST(UndecodableEntry, IsReportedOnStandardErrorAndInTheTrace) {
    auto r = runGame(
        {"--headless", "--scene", "home", "--pref", "level_star_array=\"!!!notbase64\"", "--trace", "--script", "-"},
        "frames 30\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string said =
        "ignored an unreadable entry (\"level_star_array\": Corrupt preference file for "
        "level_star_array); the game uses its default instead";
    EXPECT_TRUE(has(r.err, said)) << r.err;
    // First and last position agree when the text occurs once. They also agree when it is absent,
    // so the check before this one is needed.
    EXPECT_EQ(r.err.find(said), r.err.rfind(said)) << "told more than once: " << r.err;
    EXPECT_TRUE(has(r.out, "preferences: ") && has(r.out, said)) << r.out;
}

}  // namespace
