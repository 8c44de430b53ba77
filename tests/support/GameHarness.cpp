/*
 * Builds a headless engine around a chosen preference store and gives tests string-path access to
 * it. The constructor clears process-wide state, picks the store, then creates the engine and the
 * session that drives it. Input calls go through the session and scene loading through the engine,
 * while preferences, statics and log lines are read from process-wide services. Lookups turn a
 * missing object, label or static into an exception that carries the name asked for.
 */
#include "GameHarness.h"

#include "core/Bootstrap.h"
#include "platform/engine/Log.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/headless/TempDir.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"

GameHarness::GameHarness(HarnessOptions options) {
    // The log and the static registry belong to the process, not to a harness, so values from an
    // earlier test in the same binary would otherwise still be there when this engine starts.
    fc::Log::clear();
    fc::StaticRegistry::resetAll();
    // The first option that is set wins: a given store, then dataDir, then tempFolder, then
    // memory. With dataDir "d" and tempFolder true, "d" is opened and no temporary folder is made.
    // With a given store, dataDir_ stays empty even if options.dataDir was filled in.
    if (options.store) {
        store_ = options.store;
    } else if (!options.dataDir.empty()) {
        dataDir_ = options.dataDir;
        store_ = options.scratch ? fc::SqlitePrefStore::openScratch(dataDir_) : fc::SqlitePrefStore::open(dataDir_);
    } else if (options.tempFolder) {
        temp_ = std::make_unique<fc::TempDir>();
        dataDir_ = temp_->path();
        store_ = fc::SqlitePrefStore::open(dataDir_);
    } else {
        store_ = std::make_shared<fc::MemoryPrefStore>();
    }
    fc::EngineOptions eo;
    eo.assetsDir = options.assetsDir;
    eo.seed = options.seed;
    eo.prefs = store_;
    eo.dataDir = dataDir_;
    engine_ = std::make_unique<fc::Engine>(std::move(eo));
    // The sink captures this harness by address, which is one reason the class cannot be copied.
    engine_->setTraceSink([this](const std::string& line) { traces_.push_back(line); });
    session_ = std::make_unique<fc::Session>(*engine_);
    if (options.bootstrap) bootstrapPersistentObjects();
}

// Delegating means the harness counts as fully constructed before load() runs, so if the scene
// throws, the destructor still runs and puts the preferences back.
GameHarness::GameHarness(const std::string& scene, HarnessOptions options) : GameHarness(std::move(options)) {
    load(scene);
}

GameHarness::~GameHarness() {
    // The session was built on a reference to the engine, so it has to go first.
    session_.reset();
    engine_.reset();
    // Preferences are reached through a static, so a fresh memory store takes over before this one
    // is released. temp_ is declared first in the class and therefore destroyed last, after store_
    // has been let go.
    fc::Prefs::use(std::make_shared<fc::MemoryPrefStore>());
    store_.reset();
}

void GameHarness::load(const std::string& scene) { engine_->loadSceneNow(scene); }
void GameHarness::step(int frames) { session_->step(frames); }
void GameHarness::advance(double seconds) { session_->advance(seconds); }

void GameHarness::tap(const std::string& path) {
    if (!session_->tap(path)) throw std::runtime_error("tap: no object \"" + path + "\"");
}

void GameHarness::press(const std::string& path) {
    if (!session_->press(path)) throw std::runtime_error("press: no object \"" + path + "\"");
}

void GameHarness::drag(const std::string& path, int steps) {
    // Dragging without a press is a mistake in the test's own sequence, hence logic_error; a path
    // that finds nothing gives runtime_error.
    if (!session_->held()) throw std::logic_error("drag: the pointer is not held (press first)");
    if (!session_->drag(path, steps)) throw std::runtime_error("drag: no object \"" + path + "\"");
}

void GameHarness::release() { session_->release(); }
void GameHarness::key(const std::string& name) { session_->key(name); }

fc::GameObject& GameHarness::object(const std::string& path) const {
    if (auto* o = find(path)) return *o;
    throw std::runtime_error("no object \"" + path + "\"");
}

std::string GameHarness::label(const std::string& path) const {
    // Called for its exception alone: a missing object is reported as such, and not as an object
    // without a Label.
    object(path);
    if (auto l = fc::Session::label(path)) return *l;
    throw std::runtime_error("no Label on \"" + path + "\"");
}

std::string GameHarness::tag(const std::string& path) const { return object(path).tag(); }
bool GameHarness::active(const std::string& path) const { return object(path).activeInHierarchy(); }
std::string GameHarness::scene() const { return engine_->sceneName(); }

int GameHarness::prefInt(const std::string& key, int def) const { return fc::Prefs::getInt(key, def); }
std::string GameHarness::prefString(const std::string& key, const std::string& def) const {
    return fc::Prefs::getString(key, def);
}
bool GameHarness::hasPref(const std::string& key) const { return fc::Prefs::hasKey(key); }

std::string GameHarness::staticValue(const std::string& name) const {
    if (auto v = fc::StaticRegistry::text(name)) return *v;
    throw std::runtime_error("unknown static " + name);
}

void GameHarness::setStatic(const std::string& name, const std::string& value) {
    // setFromText reports failure as a non-empty text, which becomes the exception's message; an
    // empty one means the value was set.
    if (std::string error = fc::StaticRegistry::setFromText(name, value); !error.empty())
        throw std::invalid_argument(error);
}

const std::vector<std::string>& GameHarness::log() const { return fc::Log::lines(); }
bool GameHarness::logged(const std::string& fragment) const { return fc::Log::contains(fragment); }
