#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "RunOptions.h"
#include "Script.h"

namespace fc {

class Session;

// The headless runner: starts the game from the options, plays the script, and answers with an exit status
// (fc::ExitCode). Session output (print, failed checks, --trace lines) goes to `out`; bad options, bad
// scripts and game failures go to `err`.
class ScriptRunner {
public:
    ScriptRunner(RunOptions options, std::function<void()> bootstrap = {});

    // Where "--script -" reads from; standard input unless set.
    void setStandardInput(std::istream& in) { stdin_ = &in; }

    int run(std::ostream& out, std::ostream& err);

private:
    // False when the check failed (it has been reported).
    bool execute(const ScriptCommand& c, Session& s, std::ostream& out);
    bool expect(const ScriptCommand& c, Session& s, std::ostream& out);
    void print(const ScriptCommand& c, Session& s, std::ostream& out);

    RunOptions options_;
    std::function<void()> bootstrap_;
    std::istream* stdin_ = nullptr;
};

}  // namespace fc
