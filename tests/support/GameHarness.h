#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/Session.h"

namespace fc {
class PrefStore;
class TempDir;
}  // namespace fc

struct HarnessOptions {
    std::string assetsDir = FC_ASSETS_DIR;  // FC_TEST_ASSETS_DIR for test-only scenes
    uint64_t seed = 1;
    bool bootstrap = false;    // build the persistent "Engine" object before the first scene, as the game does
    bool tempFolder = false;   // a real SQLite store in a fresh folder instead of memory
    std::string dataDir = {};  // when given, a real SQLite store kept in this folder
    bool scratch = false;      // with dataDir: a folder thrown away after the run, so the store syncs nothing
    std::shared_ptr<fc::PrefStore> store = nullptr;  // when given, this store instead of either
};

// The game, headless, for scenario tests: a fresh store, a fixed seed and the game's start values for every
// registered static. Preferences and statics set before load() are what the scene sees at creation.
// Taps and drags go through fc::Input at the object's screen point, as a player's would. Anything a test
// names that is not there (object, label, static) throws, so the test fails saying what was missing.
class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    explicit GameHarness(const std::string& scene, HarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void load(const std::string& scene);  // throws fc::SceneError
    void step(int frames = 1);
    void advance(double seconds);  // whole steps: 0.1 s is 6

    // Object paths find objects active or not. tap takes two steps, press and release one, drag `steps`.
    void tap(const std::string& path);
    void press(const std::string& path);
    void drag(const std::string& path, int steps = fc::Session::kDragSteps);
    void release();
    void key(const std::string& name = "escape");

    fc::GameObject* find(const std::string& path) const { return fc::Session::find(path); }
    bool exists(const std::string& path) const { return find(path) != nullptr; }
    fc::GameObject& object(const std::string& path) const;
    template <class T>
    T& component(const std::string& path) const {
        if (auto* c = object(path).getComponent<T>()) return *c;
        throw std::runtime_error("no " + std::string(T::kClassName) + " on \"" + path + "\"");
    }

    std::string label(const std::string& path) const;
    std::string tag(const std::string& path) const;
    bool active(const std::string& path) const;  // active in the hierarchy
    std::string scene() const;

    int prefInt(const std::string& key, int def = 0) const;
    std::string prefString(const std::string& key, const std::string& def = "") const;
    bool hasPref(const std::string& key) const;

    // Class statics by "class.field" (fc::StaticRegistry).
    std::string staticValue(const std::string& name) const;
    void setStatic(const std::string& name, const std::string& value);

    const std::vector<std::string>& log() const;
    bool logged(const std::string& fragment) const;
    const std::vector<std::string>& traces() const { return traces_; }

    fc::Engine& engine() { return *engine_; }
    fc::Session& session() { return *session_; }
    const std::string& dataDir() const { return dataDir_; }  // empty with the in-memory store

private:
    std::unique_ptr<fc::TempDir> temp_;
    std::string dataDir_;
    std::shared_ptr<fc::PrefStore> store_;
    std::unique_ptr<fc::Engine> engine_;
    std::unique_ptr<fc::Session> session_;
    std::vector<std::string> traces_;
};
