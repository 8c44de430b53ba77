#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fc {

// Exit status of a run.
enum ExitCode : int {
    kExitOk = 0,
    kExitCheckFailed = 1,
    kExitBadUsage = 2,         // bad option or bad script
    kExitGameFailed = 3,       // a scene that does not load, an exception
    kExitDataFolderInUse = 4,  // another game runs on the data folder (or another program holds its save, at the
                               // start or at the end, so that the run's last changes are not saved)
    kExitNotSaved = 5          // the run ended with changes that could not be saved (a full disk)
};

// First scene of a run when --scene is not given: the start-up scene, in the window and headless alike.
inline constexpr const char* kHeadlessStartScene = "engine";
inline constexpr const char* kWindowStartScene = kHeadlessStartScene;

struct PrefSetting {
    std::string key;
    std::variant<int, std::string> value;
};

struct StaticSetting {
    std::string name;  // "class.field"
    std::string value;
};

// The command line of the `fourcounters` executable.
struct RunOptions {
    bool headless = false;
    std::string scene;                   // empty: the front end's start scene
    std::optional<std::string> dataDir;  // none: a fresh temporary folder headless, the user's folder in a window
    uint64_t seed = 1;
    std::vector<PrefSetting> prefs;
    std::vector<StaticSetting> statics;
    std::optional<std::string> script;  // a file, or "-" for standard input
    bool trace = false;
    bool untilQuit = false;
    std::string assetsDir;  // empty: the built-in assets folder
    bool help = false;
};

struct ParsedArgs {
    RunOptions options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

// Statics named by --static must be registered (fc::StaticRegistry) when this runs.
ParsedArgs parseArgs(const std::vector<std::string>& args);
ParsedArgs parseArgs(int argc, char** argv);
std::string usageText();

// FC_ASSETS_DIR unless overridden.
std::string resolvedAssetsDir(const RunOptions& o);

}  // namespace fc
