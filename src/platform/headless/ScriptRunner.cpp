/*
 * Runs one headless session from options to exit status. run() checks the --static values and the
 * whole script first, so bad usage ends before a Startup is built. Startup then opens the
 * preference store and owns the engine; once the first scene is loaded, the commands go in order
 * through execute() to a Session. A failed check or a missing object is reported and lowers the
 * final status, but the commands after it still run. finish() closes the store last, and unsaved
 * changes outrank the script's own result.
 */
#include "ScriptRunner.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "../engine/Engine.h"
#include "../engine/GameObject.h"
#include "../prefs/DataFolderLock.h"
#include "Session.h"
#include "Startup.h"
#include "StaticRegistry.h"
#include "Text.h"

namespace fc {
namespace {

using Op = ScriptCommand::Op;
using What = ScriptCommand::What;

// A pref that is not set, as shown and as written in an expect. String prefs are shown in quotes.
constexpr const char* kNoPref = "(none)";

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The int 12 is shown as 12 and the string 12 as "12", so a report tells a string from a number.
std::string prefShown(const std::string& key) {
    auto v = Session::pref(key);
    if (!v) return kNoPref;
    return Session::prefIsString(key) ? quoted(*v) : *v;
}

// An unquoted number matches an int or float pref by value, quoted text matches a string pref,
// and (none) matches a missing key.
bool prefMatches(const std::string& key, const std::string& expected) {
    auto found = Session::pref(key);
    // Compared with its quotes, if it has them: a string pref that holds the text (none) has to be
    // expected as "(none)", since the bare form asks for a missing key.
    if (expected == kNoPref) return !found;
    if (!found) return false;
    if (Session::prefIsString(key)) return text::unquote(expected) == *found;
    if (text::isQuoted(expected)) return false;
    // Both sides are compared as numbers and not as text, so 0.50 matches a pref shown as 0.5. An
    // expected text that is no number fails the check.
    auto want = text::parseFloat(expected);
    auto have = text::parseFloat(*found);
    return want && have && *want == *have;
}

std::string objectProblem(const std::string& path) { return "no object " + quoted(path); }

}  // namespace

ScriptRunner::ScriptRunner(RunOptions options, std::function<void()> bootstrap)
    : options_(std::move(options)), bootstrap_(std::move(bootstrap)) {}

int ScriptRunner::run(std::ostream& out, std::ostream& err) {
    for (const auto& s : options_.statics)
        if (std::string error = StaticRegistry::validate(s.name, s.value); !error.empty()) {
            err << "--static " << error << '\n';
            return kExitBadUsage;
        }

    Script script;
    if (options_.script) {
        if (*options_.script == "-") {
            script = Script::parse(stdin_ ? *stdin_ : std::cin);
        } else {
            std::ifstream file(*options_.script);
            if (!file) {
                err << "cannot read script " << *options_.script << '\n';
                return kExitBadUsage;
            }
            script = Script::parse(file);
        }
        if (!script.ok()) {
            for (const auto& e : script.errors) err << "line " << e.line << ": " << e.message << '\n';
            return kExitBadUsage;
        }
    }

    int line = 0;  // the command being run, for failure reports
    try {
        std::function<void(const std::string&)> sink;
        if (options_.trace) sink = [&out](const std::string& l) { out << l << '\n'; };
        // Construction opens the store, applies the prefs and statics and calls the bootstrap, so
        // exceptions from these steps land in the handlers below, with line still 0.
        Startup startup(options_, bootstrap_, sink);
        Engine& engine = startup.engine();
        startup.loadFirstScene(kHeadlessStartScene);

        Session session(engine);
        bool allHeld = true;
        for (const auto& c : script.commands) {
            // Tested before each command, since the steps of the one before may have made the game
            // quit. The commands left over do not count as failures; the checks already made still
            // do.
            if (engine.quitRequested()) {
                out << "line " << c.line << ": the game has quit; the rest of the script did not run\n";
                break;
            }
            line = c.line;
            if (!execute(c, session, out)) allHeld = false;
        }
        // From here on no command is to blame, so a failure in the steps below is reported without
        // a line number.
        line = 0;
        if (options_.untilQuit)
            while (!engine.quitRequested()) session.step();
        out.flush();
        // Changes that could not be saved matter more than a check: the run must not end as if all was well.
        return startup.finish(allHeld ? kExitOk : kExitCheckFailed);
    } catch (const DataFolderInUse& e) {
        // This handler stands ahead of the general one so that a folder in use gives 4 and not 3.
        out.flush();
        err << "fourcounters: " << e.what() << '\n';
        return kExitDataFolderInUse;
    } catch (const std::exception& e) {
        // By the time this runs, unwinding has closed Startup and its store. What that close
        // returned is not looked at, so the status is 3 either way.
        out.flush();
        err << (line ? "line " + std::to_string(line) + ": " : std::string()) << "game failure: " << e.what() << '\n';
        return kExitGameFailed;
    }
}

bool ScriptRunner::execute(const ScriptCommand& c, Session& s, std::ostream& out) {
    auto failed = [&](const std::string& what) {
        out << "line " << c.line << ": " << what << '\n';
        return false;
    };
    switch (c.op) {
        case Op::Wait:
            s.advance(c.seconds);
            return true;
        case Op::Frames:
            s.step(c.count);
            return true;
        case Op::Tap:
            if (!s.tap(c.subject)) return failed("tap " + c.subject + ": " + objectProblem(c.subject));
            return true;
        case Op::Press:
            if (!s.press(c.subject)) return failed("press " + c.subject + ": " + objectProblem(c.subject));
            return true;
        case Op::Drag:
            // drag() answers false both for a missing object and for a pointer that is up, so the
            // object is looked up first to name the right reason. The pointer can be up despite
            // the parser's check when an earlier press found no object.
            if (!Session::find(c.subject)) return failed("drag " + c.subject + ": " + objectProblem(c.subject));
            if (!s.drag(c.subject)) return failed("drag " + c.subject + ": the pointer is not held");
            return true;
        case Op::Release:
            // A press that found nothing left the pointer up; that line has already failed.
            if (s.held()) s.release();
            return true;
        case Op::Key:
            s.key(c.subject);
            return true;
        case Op::Print:
            print(c, s, out);
            return true;
        case Op::Expect:
            return expect(c, s, out);
    }
    return true;
}

// Printing never counts as a failed check: a missing object is written out as a note and the
// status stays as it was.
void ScriptRunner::print(const ScriptCommand& c, Session& s, std::ostream& out) {
    const std::string& p = c.subject;
    switch (c.what) {
        case What::Label:
            // Looked up separately because label() is empty both for a missing object and for one
            // without a label.
            if (!Session::find(p))
                out << "label " << p << ": " << objectProblem(p) << '\n';
            else if (auto l = Session::label(p))
                out << "label " << p << " = " << *l << '\n';
            else
                out << "label " << p << ": no label on the object\n";
            break;
        case What::Tag:
            if (auto t = Session::tag(p))
                out << "tag " << p << " = " << *t << '\n';
            else
                out << "tag " << p << ": " << objectProblem(p) << '\n';
            break;
        case What::Active:
            if (auto a = Session::active(p))
                out << "active " << p << " = " << (*a ? "true" : "false") << '\n';
            else
                out << "active " << p << ": " << objectProblem(p) << '\n';
            break;
        case What::Pref:
            out << "pref " << p << " = " << prefShown(p) << '\n';
            break;
        case What::Scene:
            out << "scene = " << s.scene() << '\n';
            break;
        case What::None:
            break;
    }
}

bool ScriptRunner::expect(const ScriptCommand& c, Session& s, std::ostream& out) {
    const std::string& p = c.subject;
    std::optional<std::string> found;  // empty: the problem below says why
    std::string problem;
    bool held = false;
    switch (c.what) {
        case What::Label:
            if (!Session::find(p))
                problem = objectProblem(p);
            else if (!(found = Session::label(p)))
                problem = "no label on " + quoted(p);
            held = found && *found == c.expected;
            break;
        case What::Tag:
            if (!(found = Session::tag(p))) problem = objectProblem(p);
            held = found && *found == c.expected;
            break;
        case What::Active:
            if (auto a = Session::active(p))
                found = *a ? "true" : "false";
            else
                problem = objectProblem(p);
            held = found && *found == c.expected;
            break;
        case What::Pref:
            // Set even for a missing key, where it is (none), so problem stays unused. The verdict
            // comes from prefMatches and not from comparing the two texts.
            found = prefShown(p);
            held = prefMatches(p, c.expected);
            break;
        case What::Scene:
            found = s.scene();
            held = *found == c.expected;
            break;
        case What::None:
            break;
    }
    if (held) return true;
    // Indexed by the value of ScriptCommand::What, so the order must follow that enum.
    static const char* kWhat[] = {"", "label", "pref", "tag", "active", "scene"};
    // Pref values are shown as written in a script, with quotes only around strings.
    auto shown = [&c](const std::string& v) { return c.what == What::Pref ? v : quoted(v); };
    out << "line " << c.line << ": expect " << kWhat[static_cast<int>(c.what)] << (c.what == What::Scene ? "" : " " + p)
        << ": expected " << shown(c.expected) << ", found " << (found ? shown(*found) : problem) << '\n';
    return false;
}

}  // namespace fc
