/*
 * Turns script text into a list of commands and a list of errors that carry line numbers. Parser
 * reads the stream line by line, hands each line to a fresh LineReader, and fills one
 * ScriptCommand by pulling words from it in order. The parsing methods return a complaint as text,
 * empty when all is well, and parseLine decides whether the line becomes a command or an error.
 * Whether the pointer is held carries over from line to line, so lines must be parsed in order. A
 * bad line does not stop the parse, which lets one pass report faults on several lines.
 */
#include "Script.h"

#include <optional>
#include <sstream>

#include "Session.h"
#include "Text.h"

namespace fc {
namespace {

using Op = ScriptCommand::Op;
using What = ScriptCommand::What;

// A carriage return counts as space, so a script with CRLF line ends leaves no stray character on
// the last word.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Words of one line. A word in double quotes may hold spaces and '#'; a '#' that starts a word starts a comment.
class LineReader {
public:
    explicit LineReader(std::string_view s) : s_(s) {}

    // Skips spaces as a side effect, so after a false answer pos_ is on the first character of a
    // word and s_[pos_] may be read.
    bool atEnd() {
        skipSpace();
        return pos_ >= s_.size() || s_[pos_] == '#';
    }

    // Empty optional at the end of the line; sets error() on an unterminated quote.
    std::optional<std::string> word() {
        if (atEnd()) return std::nullopt;
        if (s_[pos_] == '"') {
            size_t close = s_.find('"', pos_ + 1);
            if (close == std::string_view::npos) {
                error_ = "missing closing \"";
                pos_ = s_.size();
                return std::nullopt;
            }
            std::string w(s_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            if (pos_ < s_.size() && !isSpace(s_[pos_])) error_ = "unexpected text after a closing \"";
            return w;
        }
        // An unquoted word ends at white space alone, so a '#' inside it stays: Door#2 is one
        // word, while Door #2 is the word Door and a comment.
        size_t start = pos_;
        while (pos_ < s_.size() && !isSpace(s_[pos_])) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }

    // The rest of the line without its comment, trimmed; in double quotes it is taken as written.
    // keepQuotes leaves the quotes on (a quoted pref value means a string).
    std::string rest(bool keepQuotes = false) {
        if (atEnd()) return {};
        if (s_[pos_] == '"') {
            size_t start = pos_;
            auto w = word();
            if (!w) return {};
            if (!atEnd()) error_ = "unexpected text after a closing \"";
            return keepQuotes ? std::string(s_.substr(start, pos_ - start)) : *w;
        }
        size_t end = pos_;
        // Reading s_[i - 1] stays in range: atEnd() has ruled out a '#' at pos_, so a '#' is first
        // met at i > pos_. With Level 3 # note the loop stops at the '#', end is just past the
        // space before it, and trimming leaves Level 3. A#1 is kept whole.
        for (size_t i = pos_; i < s_.size(); ++i) {
            if (s_[i] == '#' && isSpace(s_[i - 1])) break;
            end = i + 1;
        }
        std::string out(text::trim(s_.substr(pos_, end - pos_)));
        pos_ = s_.size();
        return out;
    }

    const std::string& error() const { return error_; }

private:
    void skipSpace() {
        while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
    }
    // A view, not a copy: the line passed in must outlive the reader, as it does within parseLine.
    std::string_view s_;
    size_t pos_ = 0;
    std::string error_;
};

std::optional<What> whatOf(const std::string& w) {
    if (w == "label") return What::Label;
    if (w == "pref") return What::Pref;
    if (w == "tag") return What::Tag;
    if (w == "active") return What::Active;
    if (w == "scene") return What::Scene;
    return std::nullopt;
}

class Parser {
public:
    Script run(std::istream& in) {
        std::string line;
        while (std::getline(in, line)) {
            ++lineNo_;
            parseLine(line);
        }
        return std::move(script_);
    }

private:
    void fail(const std::string& message) { script_.errors.push_back({lineNo_, message}); }

    void parseLine(const std::string& line) {
        LineReader r(line);
        auto name = r.word();
        if (!name) {
            // word() gives nothing both for a blank or comment line and for an unterminated quote.
            // The error text tells them apart, and a blank or comment line is skipped without a
            // command.
            if (!r.error().empty()) fail(r.error());
            return;
        }
        ScriptCommand c;
        c.line = lineNo_;
        std::string problem = parseCommand(*name, r, c);
        if (!r.error().empty()) problem = r.error();  // a broken quote explains the rest
        // parseCommand takes just the words it needs, so leftovers are caught here in one place:
        // "release now" fails because of "now".
        if (problem.empty() && !r.atEnd()) problem = "unexpected text after " + *name + " command";
        if (!problem.empty()) {
            fail(problem);
            return;
        }
        script_.commands.push_back(std::move(c));
    }

    // Returns what is wrong, or empty.
    std::string parseCommand(const std::string& name, LineReader& r, ScriptCommand& c) {
        if (name == "wait") {
            c.op = Op::Wait;
            auto w = r.word();
            if (!w) return "wait needs SECONDS";
            auto v = text::parseNumber(*w);
            if (!v || *v < 0) return "wait needs a number of seconds >= 0, got \"" + *w + "\"";
            // This bound keeps the later conversion to an int number of steps within range: at 60
            // steps a second, 2147483647 steps are about 35791394.1 seconds, shown in the message
            // as 35791394.
            if (*v > Session::kMaxWaitSeconds)
                return "wait of \"" + *w + "\" seconds is too long (at most " +
                       std::to_string(static_cast<long long>(Session::kMaxWaitSeconds)) + ")";
            c.seconds = *v;
            return {};
        }
        if (name == "frames") {
            c.op = Op::Frames;
            auto w = r.word();
            if (!w) return "frames needs a count";
            auto v = text::parseInt(*w);
            if (!v || *v < 0)
                return "frames needs a whole number from 0 to " + std::to_string(Session::kMaxSteps) + ", got \"" + *w +
                       "\"";
            c.count = *v;
            return {};
        }
        if (name == "tap" || name == "press" || name == "drag") {
            c.op = name == "tap" ? Op::Tap : name == "press" ? Op::Press : Op::Drag;
            auto w = r.word();
            if (!w || w->empty()) return name + " needs an object PATH";
            c.subject = *w;
            return checkPointer(c.op);
        }
        if (name == "release") {
            c.op = Op::Release;
            return checkPointer(c.op);
        }
        if (name == "key") {
            c.op = Op::Key;
            auto w = r.word();
            if (!w) return "key needs a key name (escape)";
            if (*w != "escape") return "unknown key \"" + *w + "\" (known: escape)";
            c.subject = *w;
            return {};
        }
        if (name == "print" || name == "expect") return parseCheck(name, r, c);
        return "unknown command \"" + name + "\"";
    }

    std::string parseCheck(const std::string& name, LineReader& r, ScriptCommand& c) {
        c.op = name == "print" ? Op::Print : Op::Expect;
        const bool expect = c.op == Op::Expect;
        auto w = r.word();
        auto what = w ? whatOf(*w) : std::nullopt;
        if (!what) {
            return name + " needs one of label, pref, tag, active, scene" + (w ? ", got \"" + *w + "\"" : "");
        }
        c.what = *what;
        // A scene check has no subject, so the next word of an expect is already the expected
        // name.
        if (c.what != What::Scene) {
            auto subject = r.word();
            if (!subject || subject->empty())
                return name + " " + *w + " needs " + (c.what == What::Pref ? "a KEY" : "an object PATH");
            c.subject = *subject;
        }
        if (!expect) return {};
        switch (c.what) {
            case What::Label:
                c.expected = r.rest();
                break;  // an empty label is a fair thing to expect
            case What::Tag:
            case What::Scene:
                c.expected = r.rest();
                // Unlike a label, these cannot be expected empty; even "" in quotes is refused.
                if (c.expected.empty()) return "expect " + *w + " needs the expected " + *w;
                break;
            case What::Pref:
                // The quotes stay on because prefMatches takes 12 as a number and refuses "12" for
                // a pref that is not a string.
                c.expected = r.rest(true);
                if (c.expected.empty()) return "expect pref needs KEY VALUE";
                // A number a pref can never hold is a mistake in the script, not a failed check.
                if (text::parseNumber(c.expected) && !text::parseFloat(c.expected))
                    return "expect pref value \"" + c.expected + "\" is out of range";
                break;
            case What::Active: {
                auto v = r.word();
                if (!v || (*v != "true" && *v != "false")) return "expect active needs PATH true|false";
                c.expected = *v;
                break;
            }
            case What::None:
                break;
        }
        return {};
    }

    // The pointer's state is known from the script alone, so a drag without a press is a bad script.
    std::string checkPointer(Op op) {
        // Besides checking, this moves held_ along: an accepted press sets it, an accepted release
        // clears it, and a refused command leaves it alone. After "press A" and "tap B" the tap is
        // an error, yet a following release is still accepted.
        switch (op) {
            case Op::Tap:
                if (held_) return "tap while the pointer is held (release first)";
                return {};
            case Op::Press:
                if (held_) return "press while the pointer is held (release first)";
                held_ = true;
                return {};
            case Op::Drag:
                if (!held_) return "drag needs a held pointer (press first)";
                return {};
            case Op::Release:
                if (!held_) return "release without a press";
                held_ = false;
                return {};
            default:
                return {};
        }
    }

    Script script_;
    // Raised before each line is parsed, so the first line is 1; blank and comment lines count
    // too.
    int lineNo_ = 0;
    bool held_ = false;
};

}  // namespace

Script Script::parse(std::istream& in) { return Parser().run(in); }

Script Script::parse(const std::string& text) {
    std::istringstream in(text);
    return parse(in);
}

}  // namespace fc
