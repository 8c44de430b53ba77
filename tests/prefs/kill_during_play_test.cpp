#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"
#include "support/GameHarness.h"
#include "support/TestPlayer.h"

namespace {

using fc::PrefValue;

// A value as one word: its type and its bytes in hex ("-" for a removed key).
std::string word(const std::optional<PrefValue>& v) {
    if (!v) return "-";
    std::string bytes;
    char kind = 's';
    if (const int* i = std::get_if<int>(&*v)) {
        kind = 'i';
        bytes.assign(reinterpret_cast<const char*>(i), sizeof *i);
    } else if (const float* f = std::get_if<float>(&*v)) {
        kind = 'f';
        bytes.assign(reinterpret_cast<const char*>(f), sizeof *f);
    } else {
        bytes = std::get<std::string>(*v);
    }
    static const char* kHex = "0123456789abcdef";
    std::string out(1, kind);
    for (unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

// The game's store in the child, telling the parent through a pipe what it is about to write ("W key value")
// and when everything written so far is durable ("D"): after a set returns, or at the end of a batch.
class ReportingStore : public fc::PrefStore {
public:
    ReportingStore(std::shared_ptr<fc::SqlitePrefStore> inner, int fd) : inner_(std::move(inner)), fd_(fd) {}
    std::optional<PrefValue> get(const std::string& key) const override { return inner_->get(key); }
    void set(const std::string& key, const PrefValue& value) override {
        say("W " + key + " " + word(value));
        inner_->set(key, value);
        durable();
    }
    void remove(const std::string& key) override {
        say("W " + key + " -");
        inner_->remove(key);
        durable();
    }
    void clear() override { std::abort(); }  // play never clears; the check below could not follow it
    std::vector<std::string> keys() const override { return inner_->keys(); }
    void beginBatch() override {
        ++depth_;
        inner_->beginBatch();
    }
    void endBatch() override {
        inner_->endBatch();
        --depth_;
        durable();
    }

private:
    void durable() {
        if (depth_ == 0 && inner_->saveProblem().empty()) say("D");
    }
    void say(const std::string& line) {
        std::string l = line + "\n";
        if (::write(fd_, l.data(), l.size()) != static_cast<ssize_t>(l.size())) std::abort();
    }
    std::shared_ptr<fc::SqlitePrefStore> inner_;
    int fd_;
    int depth_ = 0;
};

[[noreturn]] void playUntilKilled(const std::string& dir, int fd, int round) {
    HarnessOptions o;
    o.bootstrap = true;
    o.seed = static_cast<uint64_t>(round) + 1;
    o.store = std::make_shared<ReportingStore>(fc::SqlitePrefStore::open(dir), fd);
    GameHarness game(o);
    TestPlayer player(game);
    for (const char* flag : {"isTutorial", "isCoffeeTutorial", "isBurnTutorial", "isbreadBurnTutorial"})
        fc::Prefs::setInt(flag, 0);
    for (int level = 1 + round % 5;; level = level % 5 + 1) {
        game.setStatic("level.selected_level", std::to_string(level));
        game.load("mode1_new");
        player.playLevel(200);
    }
}

// What the parent knows: the values reported durable, and the writes begun since (either may be on disk).
struct Expectations {
    std::map<std::string, std::string> durable;
    std::vector<std::pair<std::string, std::string>> inFlight;
    std::string partial;

    void feed(const char* data, size_t n) {
        partial.append(data, n);
        for (size_t nl; (nl = partial.find('\n')) != std::string::npos; partial.erase(0, nl + 1)) {
            std::istringstream line(partial.substr(0, nl));
            std::string op, key, value;
            line >> op >> key >> value;
            if (op == "W") {
                inFlight.emplace_back(key, value);
            } else {
                for (auto& [k, v] : inFlight) durable[k] = v;
                inFlight.clear();
            }
        }
    }
    bool allows(const std::string& key, const std::string& onDisk) const {
        auto it = durable.find(key);
        if (it != durable.end() && it->second == onDisk) return true;
        for (auto& [k, v] : inFlight)
            if (k == key && v == onDisk) return true;
        return false;
    }
};

std::string integrity(const std::string& db) {
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(h);
        return "cannot open";
    }
    sqlite3_stmt* s = nullptr;
    std::string result = "no answer";
    if (sqlite3_prepare_v2(h, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(h);
    return result;
}

// The game killed at random moments of play (the moments follow from the seed) never loses a save it
// finished and never leaves a broken database.
TEST(KillDuringPlay, EverySaveThatFinishedIsOnDiskAndTheDatabaseIsWhole) {
    constexpr int kKills = 20;
    fc::TempDir dir;
    const std::string db = dir.path() + "/prefs.db";
    std::mt19937 random(8);
    std::uniform_int_distribution<int> delayMs(30, 400);
    Expectations known;
    int checked = 0;

    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            try {
                playUntilKilled(dir.path(), fds[1], round);
            } catch (...) {
            }
            _exit(3);
        }
        close(fds[1]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(random));
        char buf[4096];
        for (;;) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) > 0) {
                ssize_t n = read(fds[0], buf, sizeof buf);
                if (n <= 0) break;  // the child ended by itself: a failure shown below
                known.feed(buf, static_cast<size_t>(n));
            }
        }
        kill(child, SIGKILL);
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) known.feed(buf, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stopped by itself: " << status;

        ASSERT_EQ(integrity(db), "ok");
        auto store = fc::SqlitePrefStore::open(dir.path());
        for (const auto& [key, value] : known.durable) {
            std::string onDisk = word(store->get(key));
            EXPECT_TRUE(known.allows(key, onDisk)) << key << ": saved " << value << ", on disk " << onDisk;
            ++checked;
        }
        // What was in flight is settled now: whatever the disk holds is what the next round starts from.
        for (auto& [key, value] : known.inFlight) known.durable[key] = word(store->get(key));
        known.inFlight.clear();
        known.partial.clear();
    }
    EXPECT_GT(checked, 0) << "no save was reported: the children never got to play";
}

}  // namespace
