#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace fc {
class TempDir;
}

// Runs the real `fourcounters` executable and collects what it printed.
struct GameRun {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

GameRun runGame(const std::vector<std::string>& args, const std::string& standardInput = "");
// The same for another of the project's programs.
GameRun runProgram(const std::string& binary, const std::vector<std::string>& args,
                   const std::string& standardInput = "");

// A program started without waiting for it (a game still running while a test starts another); killed and
// reaped when dropped while it runs.
class RunningProgram {
public:
    RunningProgram(const std::string& binary, const std::vector<std::string>& args,
                   const std::string& standardInput = "");
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }
    GameRun wait();  // until it exits
    void kill();     // SIGKILL, as a crash or a task manager ends it

private:
    std::unique_ptr<fc::TempDir> dir_;
    pid_t pid_ = -1;
    int status_ = 0;
};
