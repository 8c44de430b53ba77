#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/ads/StandInAds.h"
#include "platform/ads/StandInNet3.h"
#include "platform/ads/StandInNet4.h"
#include "platform/ads/StandInNet6.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Device.h"
#include "platform/prefs/Prefs.h"
#include "services/AdEngine.h"
#include "services/AdsManager.h"
#include "support/GameHarness.h"

// The persistent "Engine" with its ad coordinator and stand-in networks, no scene.
class AdFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ads().reset();
        fc::Analytics::reset();
    }

    // Builds the coordinator; with `consent` the privacy terms are accepted first. `server` is the configuration
    // server's base address (none: every request fails at once).
    void start(bool consent = true, const std::string& server = "", int timeoutMs = 10000) {
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        AdEngine::configServer = server;
        AdEngine::requestTimeoutMs = timeoutMs;
        if (consent) fc::Prefs::setInt("privacypolicy", 1);
    }

    // Steps until the three configuration answers are handled and the networks set up (a guard, not a timing).
    void untilConfigured() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            h->step();
            if (!pending()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (std::chrono::steady_clock::now() < deadline);
        ASSERT_FALSE(pending()) << "the configuration requests never ended";
        h->step(3);  // SDK set-up answers
    }

    // Steps until the store-page probe has its answer too.
    void untilProbed() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine().runningRoutines("TestUrl") > 0 && std::chrono::steady_clock::now() < deadline) {
            h->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(engine().runningRoutines("TestUrl"), 0) << "the probe never ended";
    }

    bool pending() {
        return engine().runningRoutines("WaitForRequestBanner") +
                   engine().runningRoutines("WaitForRequestIntertetial") +
                   engine().runningRoutines("WaitForRequestVideo") >
               0;
    }

    AdEngine& engine() { return *AdEngine::_instance.get(); }
    static fc::StandInAds& ads() { return fc::StandInAds::get(); }

    std::unique_ptr<GameHarness> h;
};
