#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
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

// Another program keeps a write transaction open on the save (readers are not kept out): the game shows the
// save at once, no save waits for the lock inside a frame, and what the game changes meanwhile is kept. A lock
// that ends within the wait costs nothing; one that outlasts it at closing is said, not dropped.
struct WriteLock {
    const char* name;
    int seconds;      // how long the other program holds it
    bool letGoEarly;  // it commits while the game still plays
    fc::SqlitePrefStore::Unsaved closed;
};

void PrintTo(const WriteLock& w, std::ostream* os) { *os << w.name; }

class WriteLockedSave : public LockedSave, public ::testing::WithParamInterface<WriteLock> {};

TEST_P(WriteLockedSave, SavesNeverWaitInAFrameAndNothingIsLostWithoutBeingSaid) {
    holdLock("BEGIN EXCLUSIVE; UPDATE prefs SET value = 41500 WHERE key = 'Total_Cash'", GetParam().seconds);
    auto store = open();
    EXPECT_EQ(store->get("Total_Cash"), PrefValue{41166});
    double longest = 0;
    for (int i = 1; i <= 5; ++i) {
        auto before = std::chrono::steady_clock::now();
        store->set("level_no", PrefValue{i});
        store->set("isToasterBought", PrefValue{1});
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    }
    // The busy wait used to be 2 s a save; a frame is 17 ms.
    EXPECT_LT(longest, 0.25) << "a save waited for the other program's lock";
    EXPECT_EQ(store->saveProblem(), "Progress is not being saved: the save file is in use");
    EXPECT_EQ(reported("kept for the next save"), 1) << ::testing::PrintToString(problems);

    if (GetParam().letGoEarly) {
        ASSERT_EQ(letGo(), 0);
        store->retryUnsaved();  // what the engine does about once a second
        EXPECT_EQ(store->saveProblem(), "");
        EXPECT_EQ(reported("saving again; nothing was lost"), 1);
    }
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(store->close(), GetParam().closed);
    double closing = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (GetParam().closed == fc::SqlitePrefStore::Unsaved::locked) {
        EXPECT_GE(closing, 9.5) << "closing gave up before the wait";
        EXPECT_EQ(reported("waiting for it to save 2 changes"), 1) << ::testing::PrintToString(problems);
        EXPECT_EQ(reported("2 changes of this run could not be saved (another program keeps the save file locked)"), 1)
            << ::testing::PrintToString(problems);
    } else {
        EXPECT_EQ(reported("could not be saved"), 0) << ::testing::PrintToString(problems);
    }
    store.reset();
    if (holder > 0) {
        EXPECT_EQ(letGo(), 0);
    }

    auto again = open();
    EXPECT_EQ(again->get("Total_Cash"), PrefValue{41500});  // the other program's write stays
    const bool saved = GetParam().closed == fc::SqlitePrefStore::Unsaved::none;
    EXPECT_EQ(again->get("level_no"), saved ? std::optional(PrefValue{5}) : std::nullopt);
    EXPECT_EQ(again->get("isToasterBought"), saved ? std::optional(PrefValue{1}) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, WriteLockedSave,
    ::testing::Values(WriteLock{"LetGoWhileThePlayGoesOn", 30, true, fc::SqlitePrefStore::Unsaved::none},
                      WriteLock{"LetGoWhileTheGameCloses", 3, false, fc::SqlitePrefStore::Unsaved::none},
                      WriteLock{"HeldPastTheWaitAtClosing", 60, false, fc::SqlitePrefStore::Unsaved::locked}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
