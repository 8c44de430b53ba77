#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PrefCodec.h"
#include "customers/customer_generator.h"
#include "customers/onCashClick.h"
#include "levels/loadLevels.h"
#include "menus/level.h"
#include "platform/ads/StandInAds.h"
#include "platform/analytics/Analytics.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Time.h"
#include "platform/gameservices/StandInGameServices.h"
#include "platform/host/DesktopHost.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/Billing_New.h"
#include "support/AdsReady.h"
#include "support/GameHarness.h"

// The breakfast bar's play scene "mode1_new" with the persistent "Engine", at a chosen level.
class BreakfastLevel : public ::testing::Test {
protected:
    void SetUp() override {
        fc::DesktopHost::standIn().clear();
        fc::DesktopHost::standIn().setFailing(false);
        fc::DesktopHost::standIn().setSignedIn(true);
        fc::StandInGameServices::standIn().clear();
        fc::StandInAds::get().reset();
        fc::Analytics::reset();
        h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
        acceptPrivacyAndWarmUpAds(*h);
        // The launch's first-run defaults start the tutorial; these levels are played after it.
        PrefCodec::storeBool("isTutorial", false);
    }

    static fc::StandInAds& ads() { return fc::StandInAds::get(); }
    static bool bannerShown() { return ads().bannerVisible(); }

    // Preferences and statics set before this are what the scene sees at creation.
    void play(int levelNo) {
        level::selected_level = levelNo;
        h->load("mode1_new");
        // The clock and the decision are judged here without customers walking in; the level cash is set
        // by the test instead of by collected notes.
        if (auto* generator = h->find("customerGenerator")) generator->setActive(false);
    }

    loadLevels& loader() { return h->component<loadLevels>("levelLoader"); }
    fc::Image& barFill() { return h->component<fc::Image>("BarFill"); }

    // Steps until the level clock runs (the intro shutter takes 2 s); returns the steps taken.
    int untilClockRuns() {
        for (int i = 1; i <= 600; ++i) {
            h->step();
            if (loader().runningRoutines("timer") > 0) return i;
        }
        ADD_FAILURE() << "the level clock never started";
        return -1;
    }

    // Every customer is done with the cash and the bar at the given values; the decision is on the next step.
    void finishLevel(int cash, float fill) {
        onCashClick::currentCashAmount = cash;
        barFill().fillAmount = fill;
        customer_generator::allCustomersDone = true;
        h->step();
    }

    // A cash note lying on the counter, as a paying customer leaves it.
    fc::GameObject* cashNote(const std::string& seat) {
        fc::GameObject* note = fc::GameObject::create(seat);
        note->setTag("cash");
        return note;
    }

    bool decided() const { return loadLevels::isLevelComplete; }

    int hostCalls(const std::string& method, const std::vector<std::string>& args) const {
        return fc::DesktopHost::standIn().count(method, args);
    }

    std::unique_ptr<GameHarness> h;
};
