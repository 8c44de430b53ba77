/*
 * Turns the command line into RunOptions, reading left to right and stopping at the first error,
 * whose text goes back in ParsedArgs. Preferences and statics pile up in the order given, while a
 * repeated single option keeps its last value. An error can leave the options half filled, or
 * holding the refused value, so they are for use only when ok() holds.
 */
#include "RunOptions.h"

#include "StaticRegistry.h"
#include "Text.h"

namespace fc {
namespace {

// Quotes decide the type: coins=25 is stored as an int, coins="25" with its quotes as a string.
// Returns the error text, empty on success.
std::string parsePref(const std::string& arg, RunOptions& o) {
    // Only the first = splits, so a value may hold more of them; an = at the start would leave no
    // key and is refused.
    auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return "--pref wants KEY=VALUE, got \"" + arg + "\"";
    std::string key = arg.substr(0, eq);
    std::string value = arg.substr(eq + 1);
    if (text::isQuoted(value)) {
        o.prefs.push_back({key, text::unquote(value)});
        return {};
    }
    auto v = text::parseInt(value);
    if (!v) return "--pref " + key + ": \"" + value + "\" is not an int (put a string value in double quotes)";
    o.prefs.push_back({key, *v});
    return {};
}

// StaticRegistry judges the name and value here, but the value is stored as the text given.
std::string parseStatic(const std::string& arg, RunOptions& o) {
    auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return "--static wants CLASS.FIELD=VALUE, got \"" + arg + "\"";
    std::string name = arg.substr(0, eq);
    std::string value = arg.substr(eq + 1);
    if (std::string error = StaticRegistry::validate(name, value); !error.empty()) return "--static " + error;
    o.statics.push_back({name, value});
    return {};
}

}  // namespace

ParsedArgs parseArgs(const std::vector<std::string>& args) {
    ParsedArgs r;
    RunOptions& o = r.options;
    // Parsing goes on after --help, so a bad option behind it is still an error.
    for (size_t i = 0; i < args.size() && r.ok(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, whatever it looks like: --scene --trace
        // gives a scene named --trace and leaves tracing off.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--until-quit") {
            o.untilQuit = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (value(v)) {
                if (v.empty()) r.error = "--scene needs a scene name";
                o.scene = v;
            }
        } else if (a == "--data-dir") {
            if (value(v)) {
                if (v.empty()) r.error = "--data-dir needs a folder";
                o.dataDir = v;
            }
        } else if (a == "--assets") {
            if (value(v)) {
                if (v.empty()) r.error = "--assets needs a folder";
                o.assetsDir = v;
            }
        } else if (a == "--script") {
            if (value(v)) {
                if (v.empty()) r.error = "--script needs a file (or - for standard input)";
                o.script = v;
            }
        } else if (a == "--seed") {
            if (value(v)) {
                uint64_t seed = 0;
                // For an unsigned number from_chars takes no sign or leading space, and it reports
                // overflow through ec; the end check refuses leftovers, as in 12x.
                auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
                if (v.empty() || ec != std::errc() || end != v.data() + v.size())
                    r.error = "--seed wants a non-negative integer, got \"" + v + "\"";
                o.seed = seed;
            }
        } else if (a == "--pref") {
            // parsePref() returns empty text on success, which keeps the loop going.
            if (value(v)) r.error = parsePref(v, o);
        } else if (a == "--static") {
            if (value(v)) r.error = parseStatic(v, o);
        } else {
            r.error = "unknown option " + a;
        }
    }
    // Checked after the loop so that --headless may follow --script or --until-quit; when both are
    // given without it, the message names --script.
    if (r.ok() && !o.headless && (o.script || o.untilQuit))
        r.error = std::string(o.script ? "--script" : "--until-quit") + " needs --headless";
    return r;
}

ParsedArgs parseArgs(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is by convention the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseArgs(args);
}

// A folder given with --assets wins; otherwise it is the one fixed at build time, or "assets"
// relative to the working directory when the build set none.
std::string resolvedAssetsDir(const RunOptions& o) {
#ifdef FC_ASSETS_DIR
    return o.assetsDir.empty() ? std::string(FC_ASSETS_DIR) : o.assetsDir;
#else
    return o.assetsDir.empty() ? std::string("assets") : o.assetsDir;
#endif
}

// Written by hand, apart from parseArgs(): a new option needs a line here as well as a branch
// there.
std::string usageText() {
    return "usage: fourcounters [options]\n"
           "  --headless              run without a window, as fast as possible\n"
           "  --scene NAME            first scene\n"
           "  --data-dir DIR          where progress is kept (headless default: a fresh temporary folder)\n"
           "  --seed N                random seed\n"
           "  --pref KEY=VALUE        set a preference before the first scene (int, or \"string\")\n"
           "  --static CLASS.FIELD=V  set a class static before the first scene\n"
           "  --script FILE           run a scripted session (- reads standard input)\n"
           "  --trace                 print one line per notable game event\n"
           "  --until-quit            keep running after the script until the game quits\n"
           "  --assets DIR            assets folder\n"
           "exit status: 0 all checks held, 1 a check failed, 2 bad option or script, 3 the game failed,\n"
           "             4 the data folder is in use by another game (or its save is locked by another program),\n"
           "             5 changes of the run could not be saved\n";
}

}  // namespace fc
