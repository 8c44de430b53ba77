#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../prefs/PrefStore.h"
#include "../prefs/Prefs.h"
#include "RunOptions.h"

namespace fc {

class Engine;
class TempDir;

// What every run does before its first step, in this order: open the preference store in the data folder,
// make the engine, write the --pref and --static values, build the persistent objects (the game's bootstrap),
// then load the first scene. Used by the window and by the headless runner. A data folder another game is
// using stops the run before anything is read (fc::DataFolderInUse). The store holds the save's lock, so the
// lock lasts exactly as long as the open file, also when start-up fails half way.
class Startup {
public:
    // `bootstrap` builds the objects that survive scene loads; may be empty. `traceSink`, when given, gets the
    // engine's trace lines from the start. Throws on failure (fc::SceneError when a template does not load).
    Startup(const RunOptions& options, const std::function<void()>& bootstrap,
            std::function<void(const std::string&)> traceSink = {});
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // The given scene, or `fallback` when none was given. Throws fc::SceneError.
    void loadFirstScene(const std::string& fallback);
    // Ends the run: the engine goes, then the store saves what it still holds and closes. Says what could not
    // be saved. The destructor does the same when it was not called.
    SqlitePrefStore::Unsaved close();
    // close(), then the run's exit status: `status` when everything was saved; a lock that kept the last
    // changes out is kExitDataFolderInUse, any other failure kExitNotSaved.
    int finish(int status);

    Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dataDir_; }

private:
    void start(const std::function<void()>& bootstrap, std::function<void(const std::string&)> traceSink);

    RunOptions options_;
    std::unique_ptr<TempDir> temp_;
    std::string dataDir_;
    std::shared_ptr<SqlitePrefStore> store_;
    std::unique_ptr<Engine> engine_;
    // Everything written before the first scene has woken (--pref values, the bootstrap's and the scene's
    // first-run defaults) goes to disk in one transaction.
    std::unique_ptr<Prefs::Batch> firstRun_;
};

}  // namespace fc
