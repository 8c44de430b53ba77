#include "BreakfastLevelFixture.h"
#include "services/AdEngine.h"
#include "services/Billing_New.h"
#include "services/LeaderboardScript_New.h"
#include "shops/showLevelPrompt.h"

namespace {

TEST_F(BreakfastLevel, TheLevelHidesTheBannerAtCreation) {
    Billing_New::bannerShowAds();
    // Without a banner on screen first, its absence after play would prove nothing.
    ASSERT_TRUE(bannerShown());
    play(4);
    EXPECT_FALSE(bannerShown());
}

TEST_F(BreakfastLevel, AnInterstitialRaisesTheLoadingEventFirstAndFallsBackToTheNextNetwork) {
    play(4);
    AdEngine& engine = *AdEngine::_instance.get();
    // Network 6 is asked first and made to fail its load, so the interstitial has to come from
    // network 3.
    engine.fulladPriority = {6, 3};
    ads().setOutcome(6, fc::AdKind::Interstitial, fc::StandInOutcome::FailLoad);
    int raised = 0;
    const int token = AdEngine::OnInterLoadingAd.subscribe([&] {
        ++raised;
        // Checked inside the handler, because afterwards the order of event and ad could no longer
        // be seen.
        EXPECT_EQ(ads().interstitialsShown(), 0);
    });
    engine.fullAd();
    // Unsubscribing before any step shows that the event is raised within fullAd itself. It also
    // keeps the handler from outliving the local counter it captures.
    AdEngine::OnInterLoadingAd.unsubscribe(token);
    h->step(3);
    EXPECT_EQ(raised, 1);
    // A failed network is asked once; the engine moves on instead of trying it again.
    EXPECT_EQ(ads().requestCount("6 load interstitial"), 1);
    ASSERT_TRUE(ads().fullScreen());
    EXPECT_EQ(ads().fullScreen()->network, 3);
    EXPECT_EQ(ads().interstitialsShown(), 1);
}

TEST_F(BreakfastLevel, WithNoNetworkConfiguredTheAdCallsOnlyRaiseTheLoadingEvent) {
    play(4);
    // Both lists are emptied after the level has loaded, so neither the banner nor the
    // interstitial has a network to ask.
    AdEngine::_instance->bannerPriority.clear();
    AdEngine::_instance->fulladPriority.clear();
    int raised = 0;
    const int token = AdEngine::OnInterLoadingAd.subscribe([&] { ++raised; });
    Billing_New::bannerShowAds();
    AdEngine::_instance->fullAd();
    AdEngine::OnInterLoadingAd.unsubscribe(token);
    h->step(3);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(ads().interstitialsShown(), 0);
}

TEST_F(BreakfastLevel, TheUnlockPromptSwitchesToTheRequestedPanelOnItsNextFrame) {
    play(4);
    untilClockRuns();  // the intro shutter covers the screen until then
    auto& prompt = h->component<showLevelPrompt>("level_buy_panel");
    prompt.prompt_no = 21;
    prompt.is_show_levelprompt = true;
    // Setting the fields changes nothing yet; the prompt reads them on its own frame.
    EXPECT_FALSE(h->active("level_buy_panel/prompt_level21"));
    h->step();
    // The prompt takes the request back itself, so one request opens one panel and the next one
    // needs the flag set again.
    EXPECT_FALSE(prompt.is_show_levelprompt);
    EXPECT_TRUE(h->active("level_buy_panel/blk"));
    EXPECT_TRUE(h->active("level_buy_panel/prompt_level21"));

    // The second request comes while the first panel is open, so the old panel must go as the new
    // one appears.
    prompt.prompt_no = 42;
    prompt.is_show_levelprompt = true;
    h->step();
    EXPECT_FALSE(h->active("level_buy_panel/prompt_level21"));
    EXPECT_TRUE(h->active("level_buy_panel/prompt_level42"));

    h->tap("level_buy_panel/prompt_level42/close");
    EXPECT_FALSE(h->active("level_buy_panel/prompt_level42"));
    EXPECT_FALSE(h->active("level_buy_panel/blk"));
}

TEST_F(BreakfastLevel, GameServicesLiveOnTheSurvivingEngineObject) {
    PrefCodec::storeBool("isTestingId", true);
    play(4);
    auto lsn = LeaderboardScript_New::onEngine();
    ASSERT_TRUE(lsn);
    lsn->reportAchievement(AchievementIds::tenServedCustomers);
    lsn->incrementAchievement(AchievementIds::earnings, 25);
    EXPECT_EQ(hostCalls("CallUnlockAchievements", {AchievementIds::tenServedCustomers}), 1);
    EXPECT_EQ(hostCalls("CallUnlockIncrementalAchievements", {AchievementIds::earnings, "25"}), 1);

    h->load("mode1_new");
    // The same address after a scene load means the component was kept, not created again.
    EXPECT_EQ(LeaderboardScript_New::onEngine().get(), lsn.get());
}

}  // namespace
