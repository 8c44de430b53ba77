#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/Log.h"
#include "platform/headless/TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "prefs/FullDiskVfs.h"

namespace {

namespace fs = std::filesystem;
using fc::PrefValue;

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

// The player cannot write the folder (or the file): the saved progress still shows, nothing is written,
// and the file is never moved aside. Run as an unprivileged user, since root may write anywhere.
TEST(ReadOnlyData, ProgressShowsAndNothingIsWrittenOrMoved) {
    fc::TempDir dir;
    fs::path db = fs::path(dir.path()) / "prefs.db";
    for (bool closedCleanly : {true, false}) {
        SCOPED_TRACE(closedCleanly ? "closed cleanly" : "left with its log");
        fs::remove_all(dir.path());
        fs::create_directory(dir.path());
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            auto store = fc::SqlitePrefStore::open(dir.path());
            store->set("Total_Cash", PrefValue{16854});
            store->set("player", PrefValue{std::string("Ann")});
            if (!closedCleanly) _exit(0);  // the log and its index stay beside the file
            store.reset();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        std::vector<std::string> before;
        for (const auto& e : fs::directory_iterator(dir.path())) before.push_back(e.path().filename());
        std::sort(before.begin(), before.end());
        for (const auto& e : fs::directory_iterator(dir.path())) chmod(e.path().c_str(), 0444);
        chmod(dir.path().c_str(), 0555);

        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t reader = fork();
        ASSERT_GE(reader, 0);
        if (reader == 0) {
            close(pipeFds[0]);
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(9);
            fc::Log::clear();
            auto store = fc::SqlitePrefStore::open(dir.path());
            auto cash = [&] { return std::to_string(std::get<int>(store->get("Total_Cash").value_or(PrefValue{-1}))); };
            std::string out = cash();
            store->set("Total_Cash", PrefValue{20000});
            out += "|" + cash() + "|" + store->saveProblem() + "|" +
                   (fc::Log::contains("will not be saved") ? "logged" : "silent");
            store.reset();
            if (write(pipeFds[1], out.data(), out.size()) < 0) _exit(8);
            _exit(0);
        }
        close(pipeFds[1]);
        std::string got;
        char buf[256];
        for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
        close(pipeFds[0]);
        ASSERT_EQ(waitpid(reader, &status, 0), reader);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        chmod(dir.path().c_str(), 0755);

        EXPECT_EQ(got, "16854|20000|Progress will not be saved: the save folder cannot be written|logged");
        std::vector<std::string> after;
        for (const auto& e : fs::directory_iterator(dir.path())) after.push_back(e.path().filename());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        EXPECT_EQ(fc::SqlitePrefStore::open(dir.path())->get("Total_Cash"), PrefValue{16854});
    }
}

}  // namespace
