#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PrefCodec.h"
#include "platform/gameservices/StandInGameServices.h"
#include "platform/host/DesktopHost.h"
#include "platform/prefs/Prefs.h"
#include "support/GameHarness.h"

// The real menu scenes with the persistent "Engine", a fresh store and a host that signs in and never fails.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        host().reset();
        fc::StandInGameServices::standIn().clear();
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
    }

    static fc::DesktopHost& host() { return fc::DesktopHost::standIn(); }

    // Loads the scene and runs its first step, as the game does after a load.
    void open(const std::string& scene) {
        h->load(scene);
        h->step();
    }

    // A star array of `levels` elements whose first elements hold `stars` stars in all (3 a level).
    static void storeStars(const std::string& key, int levels, int stars) {
        std::vector<int> a(levels, 0);
        for (int i = 0; stars > 0; ++i, stars -= 3) a[i] = stars >= 3 ? 3 : stars;
        PrefCodec::storeIntArray(key, a);
    }
    // An unlock array with the first `open` levels open.
    static void storeOpen(const std::string& key, int levels, int open) {
        std::vector<int> a(levels, 0);
        for (int i = 0; i < open; ++i) a[i] = 1;
        PrefCodec::storeIntArray(key, a);
    }

    std::unique_ptr<GameHarness> h;
};
