#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"

// A bare engine on the test-only assets, for the engine's own semantics.
struct BareEngine {
    std::unique_ptr<fc::Engine> engine;
    explicit BareEngine(const std::string& scene = "") {
        fc::EngineOptions o;
        o.assetsDir = FC_TEST_ASSETS_DIR;
        engine = std::make_unique<fc::Engine>(o);
        if (!scene.empty()) engine->loadSceneNow(scene);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) engine->step();
    }
    void tapAt(const fc::Vec3& world) {
        auto s = fc::Camera::worldToScreen(world);
        fc::Input::press(s.x, s.y);
        step();
        fc::Input::release();
        step();
    }
};

// Records callbacks in one shared journal, so tests can check their order.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}
