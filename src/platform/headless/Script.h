#pragma once

#include <istream>
#include <string>
#include <vector>

namespace fc {

// One line of a scripted session.
struct ScriptCommand {
    enum class Op {
        Wait,    // seconds
        Frames,  // count
        Tap,
        Press,
        Drag,
        Release,
        Key,
        Print,   // what + subject
        Expect,  // what + subject + expected
    };
    enum class What { None, Label, Pref, Tag, Active, Scene };

    Op op = Op::Frames;
    What what = What::None;
    int line = 0;
    double seconds = 0;
    int count = 0;
    std::string subject;   // object path, pref key or key name
    std::string expected;  // text of an expect
};

struct ScriptError {
    int line;
    std::string message;
};

// A parsed script. Parsing checks everything that can be known before the game runs, so a bad line
// is reported before the session starts.
struct Script {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;
    bool ok() const { return errors.empty(); }

    static Script parse(std::istream& in);
    static Script parse(const std::string& text);
};

}  // namespace fc
