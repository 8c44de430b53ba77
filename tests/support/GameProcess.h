#pragma once

#include <string>
#include <vector>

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
