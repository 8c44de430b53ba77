#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/gameservices/StandInGameServices.h"
#include "platform/headless/TempDir.h"
#include "platform/host/DesktopHost.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"
#include "prefs/FullDiskVfs.h"
#include "prefs/InterruptingVfs.h"
#include "support/GameHarness.h"

namespace {

namespace fs = std::filesystem;
using fc::PrefValue;

// Runs `look` in a child process that cannot write what the test made read-only (as nobody when run as root)
// and returns what it gave back; an empty text with a failed check when the child failed.
std::string asReader(const std::function<std::string()>& look) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    pid_t reader = fork();
    if (reader < 0) {
        ADD_FAILURE() << "fork";
        return {};
    }
    if (reader == 0) {
        close(pipeFds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(9);
        const std::string out = look();
        if (write(pipeFds[1], out.data(), out.size()) < 0) _exit(8);
        _exit(0);
    }
    close(pipeFds[1]);
    std::string got;
    char buf[256];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    EXPECT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return got;
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override { fc::Log::clear(); }

    std::shared_ptr<fc::SqlitePrefStore> reopen() {
        disk.full = false;
        store.reset();
        return fc::SqlitePrefStore::open(dir.path());
    }

    fc::TempDir dir;
    FullDiskVfs disk;
    std::vector<std::string> problems;
    std::shared_ptr<fc::SqlitePrefStore> store =
        fc::SqlitePrefStore::open(dir.path(), [this](const std::string& l) { problems.push_back(l); });
};

// Purchases and upgrade levels are written once: a full disk must not leave them in memory only.
TEST_F(FullDisk, KeysWrittenOnceWhileItIsFullAreSavedByTheNextWriteOfAnyKey) {
    store->set("Total_Cash", PrefValue{1000});
    store->set("tutorial_seen", PrefValue{1});

    disk.full = true;
    store->set("Total_Cash", PrefValue{640});
    store->set("isToasterBought", PrefValue{1});
    store->set("toaster_upgradeNo", PrefValue{2});
    store->remove("tutorial_seen");
    EXPECT_GT(disk.failedWrites, 0);
    EXPECT_EQ(store->get("isToasterBought"), PrefValue{1});  // the game goes on with what it set
    EXPECT_EQ(store->saveProblem(), "Progress is not being saved: the disk is full");
    EXPECT_EQ(problems.size(), 1u) << "one report for the whole run of failures";
    EXPECT_EQ(fc::Log::count("cannot save"), 1);

    disk.full = false;
    store->set("level_no", PrefValue{4});
    EXPECT_EQ(store->saveProblem(), "");
    EXPECT_EQ(problems.size(), 2u);
    EXPECT_NE(problems.back().find("saving again"), std::string::npos) << problems.back();

    auto again = reopen();
    EXPECT_EQ(again->keys(),
              (std::vector<std::string>{"Total_Cash", "isToasterBought", "level_no", "toaster_upgradeNo"}));
    EXPECT_EQ(again->get("Total_Cash"), PrefValue{640});
    EXPECT_EQ(again->get("toaster_upgradeNo"), PrefValue{2});
}

TEST_F(FullDisk, WhatIsStillUnsavedIsWrittenWhenTheGameQuits) {
    store->set("keep", PrefValue{1});
    disk.full = true;
    store->clear();
    store->set("isJamBought", PrefValue{1});
    store->set("player", PrefValue{std::string("Ann")});
    disk.full = false;

    auto again = reopen();  // closing the store is the retry
    EXPECT_EQ(again->keys(), (std::vector<std::string>{"isJamBought", "player"}));
}

TEST_F(FullDisk, ABatchThatCannotBeWrittenIsKeptWholeForTheNextTry) {
    disk.full = true;
    store->beginBatch();
    for (int i = 0; i < 50; ++i) store->set("seed_" + std::to_string(i), PrefValue{i});
    store->endBatch();
    EXPECT_FALSE(store->saveProblem().empty());
    EXPECT_EQ(fc::Log::count("cannot save \"seed_0\" and 49 more"), 1);

    disk.full = false;
    store->set("one_more", PrefValue{1});
    EXPECT_EQ(reopen()->keys().size(), 51u);
}

// The disk filled up since the last game. How the last game ended decides what SQLite finds: a clean close
// leaves no log, a killed game its log and an index that must be made again; neither index can be made
// without room.
enum class LastGame { None, ClosedCleanly, Killed };

struct Start {
    const char* name;
    LastGame last;
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class FullDiskAtStart : public FullDisk, public ::testing::WithParamInterface<Start> {
protected:
    void SetUp() override {
        FullDisk::SetUp();
        store.reset();
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        if (GetParam().last == LastGame::None) return;
        pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            auto s = fc::SqlitePrefStore::open(dir.path());
            s->set("Total_Cash", PrefValue{41166});
            s->set("privacypolicy", PrefValue{1});
            s->set("isToasterBought", PrefValue{1});
            if (GetParam().last == LastGame::Killed) _exit(0);
            s.reset();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
};

TEST_P(FullDiskAtStart, TheSaveShowsAndWhatTheRunChangesLandsOnceThereIsRoom) {
    const bool saved = GetParam().last != LastGame::None;
    disk.full = true;
    store = fc::SqlitePrefStore::open(dir.path(), [this](const std::string& l) { problems.push_back(l); });
    EXPECT_EQ(store->get("Total_Cash"), saved ? std::optional(PrefValue{41166}) : std::nullopt);
    EXPECT_EQ(store->get("privacypolicy"), saved ? std::optional(PrefValue{1}) : std::nullopt);

    store->set("Total_Cash", PrefValue{41300});
    store->remove("isToasterBought");
    EXPECT_EQ(store->get("Total_Cash"), PrefValue{41300});
    EXPECT_EQ(store->saveProblem(), "Progress is not being saved: the disk is full");
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find(saved ? "progress is read from it and will be saved once it can be written"
                                     : "there is no save yet: progress will be saved once it can be written"),
              std::string::npos)
        << problems[0];
    EXPECT_EQ(fc::Log::count("will not be saved"), 0);

    disk.full = false;
    store->set("level_no", PrefValue{4});
    EXPECT_EQ(store->saveProblem(), "");
    EXPECT_NE(problems.back().find("saving again; nothing was lost"), std::string::npos) << problems.back();

    auto again = reopen();
    EXPECT_EQ(again->get("Total_Cash"), PrefValue{41300});
    EXPECT_EQ(again->get("level_no"), PrefValue{4});
    EXPECT_EQ(again->get("isToasterBought"), std::nullopt);
    EXPECT_EQ(again->get("privacypolicy"), saved ? std::optional(PrefValue{1}) : std::nullopt);
}

// Closing the game is the last try; what still cannot be written is reported, not dropped without a word.
TEST_P(FullDiskAtStart, ChangesThatNeverFoundRoomAreReportedWhenTheGameCloses) {
    disk.full = true;
    store = fc::SqlitePrefStore::open(dir.path(), [this](const std::string& l) { problems.push_back(l); });
    store->set("Total_Cash", PrefValue{41300});
    store->set("level_no", PrefValue{4});
    store.reset();
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.back().find("2 changes of this run could not be saved"), std::string::npos) << problems.back();
    disk.full = false;
    EXPECT_EQ(fc::SqlitePrefStore::open(dir.path())->get("Total_Cash"),
              GetParam().last == LastGame::None ? std::nullopt : std::optional(PrefValue{41166}));
}

INSTANTIATE_TEST_SUITE_P(LastGames, FullDiskAtStart,
                         ::testing::Values(Start{"ClosedCleanly", LastGame::ClosedCleanly},
                                           Start{"Killed", LastGame::Killed}, Start{"FirstStart", LastGame::None}),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the real start-up: a returning player on a full disk is not asked for the privacy terms again and
// finds their coins and last restaurant; once there is room, the next thing they do is saved with the rest.
TEST_F(FullDisk, AReturningPlayerGoesStraightToTheirChooserAndPlaysOnOnceThereIsRoom) {
    store->set("Total_Cash", PrefValue{41166});
    store->set("privacypolicy", PrefValue{1});
    store->set("selectMode", PrefValue{3});
    store.reset();
    fc::DesktopHost::standIn().reset();
    fc::StandInGameServices::standIn().clear();

    disk.full = true;
    {
        GameHarness game(HarnessOptions{.bootstrap = true, .store = fc::SqlitePrefStore::open(dir.path())});
        game.load("engine");
        game.step(2);  // the start-up scene moves on at its first step; the chooser starts at the next
        ASSERT_EQ(game.scene(), "main_home");
        EXPECT_EQ(game.label("total_coins"), "41166");
        EXPECT_TRUE(game.active("prompt_here/Prompt_3"));
        EXPECT_EQ(fc::Prefs::store().saveProblem(), "Progress is not being saved: the disk is full");

        disk.full = false;
        if (game.active("initialData")) {
            game.tap("initialData/start_btn");
            game.advance(1);
        }
        game.tap("mode1");
        game.step();
        EXPECT_EQ(game.scene(), "home");
        EXPECT_EQ(fc::Prefs::store().saveProblem(), "");
    }
    auto again = fc::SqlitePrefStore::open(dir.path());
    EXPECT_EQ(again->get("selectMode"), PrefValue{1});
    EXPECT_EQ(again->get("Total_Cash"), PrefValue{41166});
    EXPECT_EQ(again->get("privacypolicy"), PrefValue{1});
}

// The player cannot write the folder (or the file): the saved progress still shows, nothing is written,
// and the file is never moved aside. Run as an unprivileged user, since root may write anywhere.
// How the last game on the folder ended before it became read-only.
enum class LeftBy { closing, kill, rollbackJournalCutShort };

TEST(ReadOnlyData, ProgressShowsAndNothingIsWrittenOrMoved) {
    fc::TempDir dir;
    fs::path db = fs::path(dir.path()) / "prefs.db";
    for (LeftBy left : {LeftBy::closing, LeftBy::kill, LeftBy::rollbackJournalCutShort}) {
        SCOPED_TRACE(left == LeftBy::closing ? "closed cleanly"
                     : left == LeftBy::kill  ? "left with its log"
                                             : "left with a hot journal");
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            auto store = fc::SqlitePrefStore::open(dir.path());
            store->set("Total_Cash", PrefValue{16854});
            store->set("player", PrefValue{std::string("Ann")});
            if (left == LeftBy::kill) _exit(0);  // the log and its index stay beside the file
            store.reset();
            if (left == LeftBy::rollbackJournalCutShort) {
                // An older game's transaction whose journal could not be deleted: only rolling it back shows
                // the save as it was.
                InterruptingVfs vfs;
                sqlite3* h = nullptr;
                sqlite3_open(db.c_str(), &h);
                if (sqlite3_exec(h, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(6);
                vfs.deleteFailures = 1000;
                sqlite3_exec(h, "BEGIN; UPDATE prefs SET value = 99999 WHERE key = 'Total_Cash'; COMMIT", nullptr,
                             nullptr, nullptr);
                _exit(fs::exists(db.string() + "-journal") ? 0 : 7);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        std::vector<std::string> before;
        for (const auto& e : fs::directory_iterator(dir.path())) before.push_back(e.path().filename());
        std::sort(before.begin(), before.end());
        for (const auto& e : fs::directory_iterator(dir.path())) chmod(e.path().c_str(), 0444);
        chmod(dir.path().c_str(), 0555);

        const std::string got = asReader([&] {
            fc::Log::clear();
            auto store = fc::SqlitePrefStore::open(dir.path());
            auto cash = [&] { return std::to_string(std::get<int>(store->get("Total_Cash").value_or(PrefValue{-1}))); };
            std::string out = cash();
            store->set("Total_Cash", PrefValue{20000});
            out += "|" + cash() + "|" + store->saveProblem() + "|" +
                   (fc::Log::contains("will not be saved") ? "logged" : "silent");
            return out;
        });
        chmod(dir.path().c_str(), 0755);

        EXPECT_EQ(got, "16854|20000|Progress will not be saved: the save folder cannot be written|logged");
        std::vector<std::string> after;
        for (const auto& e : fs::directory_iterator(dir.path())) after.push_back(e.path().filename());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        EXPECT_EQ(fc::SqlitePrefStore::open(dir.path())->get("Total_Cash"), PrefValue{16854});
    }
}

// A read-only folder with no save in it: there is nothing to read and this run writes nothing, and that is
// what the player is told (not that progress will be saved later).
TEST(ReadOnlyData, AFolderWithoutASaveSaysNothingIsSaved) {
    fc::TempDir dir;
    chmod(dir.path().c_str(), 0555);
    const std::string got = asReader([&] {
        std::string out;
        {
            auto store = fc::SqlitePrefStore::open(dir.path(), [&](const std::string& l) { out += l + "\n"; });
            store->set("Total_Cash", PrefValue{999});
            out += "notice: " + store->saveProblem() + "\n";
        }
        return out;
    });
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(got, "Preference folder " + dir.path() +
                       " cannot be written (a read-only folder) and holds no save; the game starts from defaults and "
                       "nothing is saved\nnotice: Progress will not be saved: the save folder cannot be written\n");
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
