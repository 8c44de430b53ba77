#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/headless/TempDir.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PrefStore.h"

namespace {

using fc::PrefValue;

// A returning player's save, and another program that holds a lock on it while the game starts.
class LockedSave : public ::testing::Test {
protected:
    void SetUp() override {
        fc::Log::clear();
        auto store = fc::SqlitePrefStore::open(dir.path());
        store->set("Total_Cash", PrefValue{41166});
        store->set("privacypolicy", PrefValue{1});
    }
    void TearDown() override {
        if (holder > 0) {
            close(release[1]);
            waitpid(holder, nullptr, 0);
        }
    }

    std::string db() const { return dir.path() + "/prefs.db"; }
    std::shared_ptr<fc::SqlitePrefStore> open() {
        return fc::SqlitePrefStore::open(dir.path(), [this](const std::string& l) { problems.push_back(l); });
    }
    int reported(const std::string& fragment) const {
        return int(std::count_if(problems.begin(), problems.end(),
                                 [&](const std::string& p) { return p.find(fragment) != std::string::npos; }));
    }

    // Another process runs `sql` and keeps its connection (and so its locks) until `seconds` have passed or the
    // test lets go; returns once the lock is held.
    void holdLock(const std::string& sql, int seconds) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(release), 0);
        holder = fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* h = nullptr;
            if (sqlite3_open(db().c_str(), &h) != SQLITE_OK ||
                sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                _exit(2);
            if (write(ready[1], "x", 1) != 1) _exit(3);
            pollRelease(seconds);
            int rc = sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(h);
            _exit(rc == SQLITE_OK ? 0 : 4);
        }
        close(ready[1]);
        close(release[0]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1) << "the other program could not take its lock";
        close(ready[0]);
    }
    // The holder's side: waits for the test to let go (its end of the pipe closes) or for the time.
    void pollRelease(int seconds) {
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(release[0], &fds);
        timeval tv{seconds, 0};
        select(release[0] + 1, &fds, nullptr, nullptr, &tv);
    }
    int letGo() {
        close(release[1]);
        int status = 0;
        waitpid(holder, &status, 0);
        holder = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fc::TempDir dir;
    std::vector<std::string> problems;
    pid_t holder = -1;
    int release[2] = {-1, -1};
};

// Readers are never kept out by a writer: the save opens as the existing file it is, shows at once, and
// saving goes on once the other program has finished.
TEST_F(LockedSave, AWriteInProgressElsewhereNeitherHidesTheSaveNorStopsSaving) {
    // What it wrote already sits in the log, so folding the log into the file would have to wait for it.
    holdLock(
        "UPDATE prefs SET value = 41168 WHERE key = 'Total_Cash';"
        "BEGIN IMMEDIATE; UPDATE prefs SET value = 41170 WHERE key = 'Total_Cash'",
        30);
    auto store = open();
    EXPECT_EQ(store->get("Total_Cash"), PrefValue{41168});
    EXPECT_EQ(store->get("privacypolicy"), PrefValue{1});
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(store->saveProblem(), "");

    ASSERT_EQ(letGo(), 0);
    store->set("level_no", PrefValue{4});
    EXPECT_EQ(store->saveProblem(), "");
    store.reset();
    auto again = open();
    EXPECT_EQ(again->get("Total_Cash"), PrefValue{41170});
    EXPECT_EQ(again->get("level_no"), PrefValue{4});
}

// A lock that keeps readers out for longer than one busy wait is waited for, and the save shows as the other
// program left it.
TEST_F(LockedSave, AnExclusiveLockIsWaitedForAndTheSaveShowsAsItWasLeft) {
    holdLock(
        "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 41500 WHERE key = 'Total_Cash'", 3);
    auto store = open();
    EXPECT_EQ(store->get("Total_Cash"), PrefValue{41500});
    EXPECT_EQ(store->get("privacypolicy"), PrefValue{1});
    EXPECT_EQ(reported("is locked by another program"), 1) << ::testing::PrintToString(problems);
    EXPECT_EQ(reported("will not be saved"), 0);
    EXPECT_EQ(store->saveProblem(), "");
    EXPECT_EQ(letGo(), 0);

    store->set("Total_Cash", PrefValue{41600});
    store.reset();
    EXPECT_EQ(open()->get("Total_Cash"), PrefValue{41600});
}

// Defaults would be written over the save, so a lock that outlasts the wait stops the start instead.
TEST_F(LockedSave, ALockThatOutlastsTheWaitStopsTheStartInsteadOfShowingDefaults) {
    holdLock("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 1 WHERE key = 'Total_Cash'",
             60);
    try {
        open();
        ADD_FAILURE() << "the store opened on a save it could not read";
    } catch (const fc::DataFolderInUse& e) {
        EXPECT_NE(std::string(e.what()).find("is held by another program"), std::string::npos) << e.what();
    }
    EXPECT_EQ(reported("will not be saved"), 0);
    // The holder dies before it commits, as a crashed program would.
    kill(holder, SIGKILL);
    letGo();
    EXPECT_EQ(open()->get("Total_Cash"), PrefValue{41166});
}

}  // namespace
