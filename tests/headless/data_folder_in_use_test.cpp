#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

constexpr const char* kInUse = "another game is already running with the data folder ";

// Whether the process holds a whole-file lock (flock), as the kernel lists them.
bool holdsFolderLock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string id, kind, advisory, mode, owner;
        in >> id >> kind >> advisory >> mode >> owner;
        if (kind == "FLOCK" && owner == std::to_string(pid)) return true;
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
    ASSERT_TRUE(eventually([&] { return holdsFolderLock(first.pid()) && savedCash(data.path()) == 41166; }));

    auto second = runGame(headless(data.path(), {"--pref", "Total_Cash=5", "--trace", "--script", "-"}), "frames 60\n");
    EXPECT_EQ(second.exitCode, 4) << second.out << second.err;
    EXPECT_TRUE(has(second.err, kInUse + data.path())) << second.err;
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

}  // namespace
