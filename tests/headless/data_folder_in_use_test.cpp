#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/headless/TempDir.h"
#include "support/GameProcess.h"

namespace {

bool has(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

std::vector<std::string> headless(const std::string& dataDir, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--assets", FC_TEST_ASSETS_DIR, "--scene", "script_basic",
                                  "--data-dir", dataDir};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

constexpr const char* kInUse = "another game is already running with the save file ";

// Whether some process holds the game's lock on the save file (an open-file-description lock), as the kernel
// lists them: by the file's inode.
bool saveIsLocked(const std::string& dataDir) {
    struct stat st {};
    if (stat((dataDir + "/prefs.db").c_str(), &st) != 0) return false;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string id, kind, advisory, mode, owner, file;
        in >> id >> kind >> advisory >> mode >> owner >> file;
        if (kind == "OFDLCK" && mode == "WRITE" && file.substr(file.rfind(':') + 1) == std::to_string(st.st_ino))
            return true;
    }
    return false;
}

std::optional<int> savedCash(const std::string& dataDir) {
    sqlite3* db = nullptr;
    std::optional<int> cash;
    std::string path = dataDir + "/prefs.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'Total_Cash'", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            cash = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return cash;
}

template <class Condition>
bool eventually(Condition c) {
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20); !c();) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Each game writes from its own copy of the progress, so a second one on the folder would undo the first
// one's saves: it is refused before it reads or writes anything, and the lock goes with the first game even
// when it is killed.
TEST(DataFolderInUse, ASecondGameIsRefusedAndAKilledGameDoesNotKeepTheNextOneOut) {
    fc::TempDir data;
    RunningProgram first(FC_GAME_BINARY, headless(data.path(), {"--pref", "Total_Cash=41166", "--until-quit"}));
    ASSERT_TRUE(eventually([&] { return saveIsLocked(data.path()) && savedCash(data.path()) == 41166; }));

    auto second = runGame(headless(data.path(), {"--pref", "Total_Cash=5", "--trace", "--script", "-"}), "frames 60\n");
    EXPECT_EQ(second.exitCode, 4) << second.out << second.err;
    EXPECT_TRUE(has(second.err, kInUse + data.path() + "/prefs.db")) << second.err;
    EXPECT_FALSE(has(second.out, "scene loaded")) << second.out;
    EXPECT_EQ(savedCash(data.path()), 41166);

    first.kill();
    auto next = runGame(headless(data.path(), {"--script", "-"}), "expect pref Total_Cash 41166\n");
    EXPECT_EQ(next.exitCode, 0) << next.out << next.err;
    EXPECT_EQ(next.err, "");
}

// Games launched together on a fresh folder: each one either plays and saves, or is refused saying why;
// none plays on saving nothing.
TEST(DataFolderInUse, GamesLaunchedTogetherOnAFreshFolderEachSaveOrAreRefused) {
    fc::TempDir parent;
    const std::string data = parent.path() + "/fourcounters";
    std::vector<std::unique_ptr<RunningProgram>> games;
    for (int i = 0; i < 8; ++i)
        games.push_back(std::make_unique<RunningProgram>(
            FC_GAME_BINARY, headless(data, {"--pref", "Total_Cash=" + std::to_string(100 + i), "--script", "-"}),
            "frames 30\nexpect pref Total_Cash " + std::to_string(100 + i) + "\n"));
    std::vector<int> saved;
    for (int i = 0; i < 8; ++i) {
        GameRun r = games[i]->wait();
        SCOPED_TRACE("game " + std::to_string(i));
        if (r.exitCode == 0) {
            EXPECT_EQ(r.err, "");
            saved.push_back(100 + i);
        } else {
            EXPECT_EQ(r.exitCode, 4) << r.out << r.err;
            EXPECT_TRUE(has(r.err, kInUse)) << r.err;
        }
    }
    ASSERT_FALSE(saved.empty());
    auto cash = savedCash(data);
    ASSERT_TRUE(cash);
    EXPECT_NE(std::find(saved.begin(), saved.end(), *cash), saved.end()) << *cash;
}

// A folder whose save is another folder's save (a link) is that save: a second game through it would undo the
// first one's progress as surely as on the same folder, so it is refused too.
TEST(DataFolderInUse, AFolderWhoseSaveIsALinkToAnotherGamesSaveIsRefused) {
    for (bool symbolic : {true, false}) {
        SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
        fc::TempDir parent;
        const std::string a = parent.path() + "/a", b = parent.path() + "/b";
        RunningProgram first(FC_GAME_BINARY, headless(a, {"--pref", "Total_Cash=41166", "--until-quit"}));
        ASSERT_TRUE(eventually([&] { return saveIsLocked(a) && savedCash(a) == 41166; }));
        std::filesystem::create_directory(b);
        if (symbolic)
            std::filesystem::create_symlink(a + "/prefs.db", b + "/prefs.db");
        else
            std::filesystem::create_hard_link(a + "/prefs.db", b + "/prefs.db");

        auto second = runGame(headless(b, {"--pref", "Total_Cash=5", "--trace", "--script", "-"}), "frames 60\n");
        EXPECT_EQ(second.exitCode, 4) << second.out << second.err;
        EXPECT_TRUE(has(second.err, kInUse + b + "/prefs.db")) << second.err;
        EXPECT_FALSE(has(second.out, "scene loaded")) << second.out;
        EXPECT_EQ(savedCash(a), 41166);
    }
}

// Another program keeps a write transaction open on the save while a game plays and ends. Within the wait,
// the game's changes are saved and the run ends well; past it, the run says its changes were not saved and
// ends with 4, never with 0.
TEST(DataFolderInUse, ARunEndingWhileAnotherProgramHoldsItsSaveSaysWhetherItsChangesWereSaved) {
    for (int seconds : {3, 40}) {
        SCOPED_TRACE("held for " + std::to_string(seconds) + " s");
        fc::TempDir data;
        auto made = runGame(headless(data.path(), {"--pref", "Total_Cash=41166", "--script", "-"}), "frames 1\n");
        ASSERT_EQ(made.exitCode, 0) << made.err;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t holder = fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            close(ready[0]);
            sqlite3* h = nullptr;
            std::string db = data.path() + "/prefs.db";
            if (sqlite3_open(db.c_str(), &h) != SQLITE_OK ||
                sqlite3_exec(h, "BEGIN EXCLUSIVE; UPDATE prefs SET value = 41500 WHERE key = 'Total_Cash'", nullptr,
                             nullptr, nullptr) != SQLITE_OK)
                _exit(2);
            if (write(ready[1], "x", 1) != 1) _exit(3);
            sleep(static_cast<unsigned>(seconds));
            _exit(sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 4);
        }
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);

        auto run = runGame(headless(data.path(), {"--pref", "level_no=4", "--script", "-"}),
                           "frames 30\nexpect pref Total_Cash 41166\n");
        kill(holder, SIGKILL);  // past the wait the other program dies without committing, as a crashed one would
        waitpid(holder, nullptr, 0);
        std::optional<int> level;
        {
            sqlite3* db = nullptr;
            sqlite3_open_v2((data.path() + "/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'level_no'", -1, &s, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(s) == SQLITE_ROW)
                level = sqlite3_column_int(s, 0);
            sqlite3_finalize(s);
            sqlite3_close(db);
        }
        if (seconds < 10) {
            EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
            EXPECT_EQ(level, 4);
            EXPECT_FALSE(has(run.err, "could not be saved")) << run.err;
        } else {
            EXPECT_EQ(run.exitCode, 4) << run.out << run.err;
            EXPECT_EQ(level, std::nullopt);
            EXPECT_TRUE(has(run.err, "of this run could not be saved (another program keeps the save file locked)"))
                << run.err;
        }
    }
}

}  // namespace
