/*
 * Starts a program as a child process with its three standard streams tied to files in a temporary
 * folder, then reads those files back once it has ended. Files let the child print any amount
 * while nobody is reading, where a pipe could fill up and block it. pid_ is positive while the
 * child is still to be reaped, and wait(), kill() and the destructor all go by it.
 */
#include "GameProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/headless/TempDir.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

GameRun runGame(const std::vector<std::string>& args, const std::string& standardInput) {
    return runProgram(FC_GAME_BINARY, args, standardInput);
}

GameRun runProgram(const std::string& binary, const std::vector<std::string>& args, const std::string& standardInput) {
    return RunningProgram(binary, args, standardInput).wait();
}

RunningProgram::RunningProgram(const std::string& binary, const std::vector<std::string>& args,
                               const std::string& standardInput)
    : dir_(std::make_unique<fc::TempDir>()) {
    const std::string inPath = dir_->path() + "/in", outPath = dir_->path() + "/out", errPath = dir_->path() + "/err";
    // The unnamed stream is destroyed at the end of this statement, so the input is flushed and
    // closed before the child opens the file.
    std::ofstream(inPath) << standardInput;

    std::vector<std::string> argv{binary};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers lead into the strings of argv, which must stay unchanged until execv; the
    // closing null marks the end of the list.
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit skips the exit handlers and stream buffers copied from the parent, which exit()
        // would run and flush a second time. A failed execv ends with the same 127.
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(cargv[0], cargv.data());
        _exit(127);
    }
}

RunningProgram::~RunningProgram() {
    if (pid_ > 0) kill();
}

GameRun RunningProgram::wait() {
    if (pid_ > 0) {
        while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        // Marks the child as reaped, so a later kill() cannot hit an unrelated process that got
        // the same id. A second wait() skips to the stored status and reads the files again.
        pid_ = -1;
    }
    GameRun r;
    r.exitCode = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    r.out = slurp(dir_->path() + "/out");
    r.err = slurp(dir_->path() + "/err");
    return r;
}

void RunningProgram::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    wait();
}
