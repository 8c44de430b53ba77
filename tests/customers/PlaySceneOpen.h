#pragma once

#include <memory>

#include "core/PrefCodec.h"
#include "support/GameHarness.h"

// A restaurant's play scene at a level, its first-play tutorials done, so customers come in as in any later play.
inline std::unique_ptr<GameHarness> openPlaySceneTutorialsDone(const char* levelStatic, const char* scene,
                                                               const char* level) {
    auto h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
    for (const char* done : {"isTutorial", "isCoffeeTutorial", "isTutorial_cupcake"}) PrefCodec::storeBool(done, false);
    h->setStatic(levelStatic, level);
    h->load(scene);
    return h;
}
