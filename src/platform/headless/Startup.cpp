#include "Startup.h"

#include <iostream>
#include <stdexcept>

#include "../analytics/Analytics.h"
#include "../engine/Engine.h"
#include "../engine/Log.h"
#include "../prefs/PrefStore.h"
#include "../prefs/Prefs.h"
#include "StaticRegistry.h"
#include "TempDir.h"

namespace fc {

Startup::Startup(const RunOptions& options, const std::function<void()>& bootstrap,
                 std::function<void(const std::string&)> traceSink)
    : options_(options) {
    if (options_.dataDir) {
        dataDir_ = *options_.dataDir;
    } else if (options_.headless) {
        // A headless run never touches a player's progress unless asked to.
        temp_ = std::make_unique<TempDir>();
        dataDir_ = temp_->path();
    } else {
        dataDir_ = defaultDataDir();
    }
    // The player must hear when progress cannot be kept: on standard error (the log echoes there in the
    // window) and in the trace.
    auto report = [traceSink](const std::string& line) {
        if (!Log::echoing()) std::cerr << "fourcounters: " << line << '\n';
        if (traceSink) traceSink("preferences: " + line);
    };
    // A folder of its own needs no lock; any other may be in use by another game (throws DataFolderInUse).
    store_ = temp_ ? SqlitePrefStore::openScratch(dataDir_, report) : SqlitePrefStore::open(dataDir_, report);
    if (!store_) throw std::runtime_error("cannot open the preference store in " + dataDir_);
    try {
        start(bootstrap, std::move(traceSink));
    } catch (...) {
        close();
        throw;
    }
}

void Startup::start(const std::function<void()>& bootstrap, std::function<void(const std::string&)> traceSink) {
    Prefs::use(store_);
    Analytics::useFile(dataDir_ + "/analytics.jsonl");

    EngineOptions eo;
    eo.assetsDir = resolvedAssetsDir(options_);
    eo.seed = options_.seed;
    eo.prefs = store_;
    eo.dataDir = dataDir_;
    engine_ = std::make_unique<Engine>(std::move(eo));
    if (traceSink) engine_->setTraceSink(std::move(traceSink));

    firstRun_ = std::make_unique<Prefs::Batch>();
    for (const auto& p : options_.prefs) {
        if (auto* i = std::get_if<int>(&p.value))
            Prefs::setInt(p.key, *i);
        else
            Prefs::setString(p.key, std::get<std::string>(p.value));
    }
    for (const auto& s : options_.statics)
        if (std::string error = StaticRegistry::setFromText(s.name, s.value); !error.empty())
            throw std::invalid_argument("--static " + error);

    if (bootstrap) bootstrap();
}

Startup::~Startup() { close(); }

SqlitePrefStore::Unsaved Startup::close() {
    // A run that ends before its first scene has woken keeps the --pref values it was given.
    if (firstRun_) firstRun_->commit();
    firstRun_.reset();
    engine_.reset();
    Analytics::useFile("");
    // Let go of the database before its folder goes.
    Prefs::use(std::make_shared<MemoryPrefStore>());
    auto unsaved = store_ ? store_->close() : SqlitePrefStore::Unsaved::none;
    store_.reset();
    return unsaved;
}

int Startup::finish(int status) {
    switch (close()) {
        case SqlitePrefStore::Unsaved::none:
            return status;
        case SqlitePrefStore::Unsaved::locked:
            return kExitDataFolderInUse;
        case SqlitePrefStore::Unsaved::failed:
            return kExitNotSaved;
    }
    return status;
}

void Startup::loadFirstScene(const std::string& fallback) {
    engine_->loadSceneNow(options_.scene.empty() ? fallback : options_.scene);
    firstRun_->commit();
    firstRun_.reset();
}

}  // namespace fc
