#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/headless/TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "prefs/InterruptingVfs.h"

namespace {

namespace fs = std::filesystem;
using fc::PrefValue;

// Runs `body` in a child process with the file system that ends it before step `killAt`; its exit status.
int runInterrupted(int killAt, const std::function<void()>& body) {
    pid_t child = fork();
    if (child == 0) {
        InterruptingVfs vfs;
        vfs.killAt = killAt;
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << sql << ": " << error;
    sqlite3_free(error);
}

bool has(const fs::path& dir, const std::string& fragment) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(fragment) != std::string::npos) return true;
    return false;
}

// The start after the cut: it must open the save as the last whole transaction left it, say nothing is wrong,
// and save; `check` looks at what it found.
void nextStartSaves(const std::string& dir, const std::function<void(fc::SqlitePrefStore&)>& check) {
    std::vector<std::string> problems;
    {
        auto store = fc::SqlitePrefStore::open(dir, [&](const std::string& l) { problems.push_back(l); });
        check(*store);
        EXPECT_EQ(store->saveProblem(), "");
        store->set("privacypolicy", PrefValue{1});
        store->set("level_no", PrefValue{4});
        EXPECT_EQ(store->saveProblem(), "");
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto again = fc::SqlitePrefStore::open(dir);
    EXPECT_EQ(again->get("privacypolicy"), PrefValue{1});
    EXPECT_EQ(again->get("level_no"), PrefValue{4});
    EXPECT_FALSE(has(dir, "damaged")) << "a cut-short save is not damage";
}

// A first start, killed before each change it makes on disk in turn: creating the save (its first write is a
// rollback-journal transaction, the switch to the log), then its first save and closing. Whatever moment it
// was, the next start rolls back what was left unfinished and saves.
TEST(InterruptedSave, ANewSaveKilledAtAnyStepOfItsCreationIsRolledBackAndSavedByTheNextStart) {
    bool leftHotJournal = false;
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE("killed before step " + std::to_string(step));
        fc::TempDir dir;
        int status = runInterrupted(step, [&] {
            auto store = fc::SqlitePrefStore::open(dir.path());
            store->set("Total_Cash", PrefValue{41166});
        });
        ASSERT_TRUE(status == 0 || status == InterruptingVfs::kKilled) << status;
        if (fs::exists(fs::path(dir.path()) / "prefs.db-journal")) leftHotJournal = true;
        nextStartSaves(dir.path(), [&](fc::SqlitePrefStore& s) {
            auto cash = s.get("Total_Cash");
            EXPECT_TRUE(!cash || *cash == PrefValue{41166});
            if (status == 0) {
                EXPECT_EQ(cash, PrefValue{41166});
            }
        });
        if (status == 0 || step > 300) break;
    }
    EXPECT_LE(step, 300) << "the start never finished";
    EXPECT_TRUE(leftHotJournal) << "no moment left the journal of the first write";
}

// The journal of the new save's first write cannot be deleted (the file system says no). The run goes on
// and its next save rolls the file back and writes it; a run killed while the journal is still there leaves
// it to the next start, which does the same.
TEST(InterruptedSave, AJournalThatCouldNotBeDeletedIsRolledBackAndTheSaveWrittenAgain) {
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed with the journal left" : "the run goes on");
        fc::TempDir dir;
        pid_t child = fork();
        if (child == 0) {
            InterruptingVfs vfs;
            vfs.deleteFailures = killed ? 1000 : 1;
            std::vector<std::string> problems;
            auto store = fc::SqlitePrefStore::open(dir.path(), [&](const std::string& l) { problems.push_back(l); });
            store->set("Total_Cash", PrefValue{41166});
            if (killed) _exit(fs::exists(fs::path(dir.path()) / "prefs.db-journal") ? 0 : 5);
            bool saving = store->saveProblem().empty() && !problems.empty() &&
                          problems.back().find("saving again; nothing was lost") != std::string::npos;
            store.reset();
            _exit(saving ? 0 : 6);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        ASSERT_EQ(WEXITSTATUS(status), 0);
        nextStartSaves(dir.path(), [&](fc::SqlitePrefStore& s) {
            EXPECT_EQ(s.get("Total_Cash"), killed ? std::nullopt : std::optional(PrefValue{41166}));
        });
    }
}

// A save left by an earlier game that wrote with the rollback journal, killed before each change of one
// transaction in turn (the journal, the file, the journal's deletion): the next start finds all of the
// transaction or none of it, and saves.
TEST(InterruptedSave, AnOldSaveKilledInsideARollbackJournalTransactionIsRolledBackAndSaves) {
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE("killed before step " + std::to_string(step));
        fc::TempDir dir;
        const std::string db = dir.path() + "/prefs.db";
        {
            sqlite3* h = nullptr;
            ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
            exec(h,
                 "PRAGMA journal_mode=DELETE;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                 "INSERT INTO prefs VALUES('Total_Cash', 0, 41166), ('player', 2, 'Ann')");
            sqlite3_close(h);
        }
        int status = runInterrupted(step, [&] {
            sqlite3* h = nullptr;
            if (sqlite3_open(db.c_str(), &h) != SQLITE_OK) _exit(3);
            exec(h,
                 "PRAGMA synchronous=FULL; BEGIN;"
                 "UPDATE prefs SET value = 41300 WHERE key = 'Total_Cash';"
                 "INSERT INTO prefs VALUES('isToasterBought', 0, 1); COMMIT");
            sqlite3_close(h);
        });
        ASSERT_TRUE(status == 0 || status == InterruptingVfs::kKilled) << status;
        nextStartSaves(dir.path(), [&](fc::SqlitePrefStore& s) {
            EXPECT_EQ(s.get("player"), PrefValue{std::string("Ann")});
            const bool whole = s.get("Total_Cash") == PrefValue{41300} && s.get("isToasterBought") == PrefValue{1};
            const bool none = s.get("Total_Cash") == PrefValue{41166} && !s.get("isToasterBought");
            EXPECT_TRUE(whole || none);
            if (status == 0) {
                EXPECT_TRUE(whole);
            }
        });
        if (status == 0 || step > 100) break;
    }
    EXPECT_GT(step, 3);
    EXPECT_LE(step, 100);
}

}  // namespace
