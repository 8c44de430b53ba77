#include "BreakfastLevelFixture.h"
#include "services/AdEngine.h"
#include "services/Billing_New.h"
#include "services/LeaderboardScript_New.h"
#include "shops/showLevelPrompt.h"

namespace {

fc::StandInAdNetwork& standIn() { return dynamic_cast<fc::StandInAdNetwork&>(fc::AdNetworks::named("standin")); }

TEST_F(BreakfastLevel, TheLevelHidesTheBannerAtCreation) {
    Billing_New::bannerShowAds();
    ASSERT_TRUE(standIn().bannerShown());
    play(4);
    EXPECT_FALSE(standIn().bannerShown());
}

TEST_F(BreakfastLevel, AnInterstitialRaisesTheLoadingEventFirstAndFallsBackToTheNextNetwork) {
    play(4);
    AdEngine* ads = AdEngine::_instance.get();
    ASSERT_NE(ads, nullptr);
    ads->interstitialNetworks = {"first", "standin"};
    auto& first = dynamic_cast<fc::StandInAdNetwork&>(fc::AdNetworks::named("first"));
    first.setInterstitialReady(false);
    int raised = 0;
    const int token = AdEngine::onInterstitialLoading.subscribe([&] {
        ++raised;
        EXPECT_EQ(standIn().interstitialsShown(), 0);
    });
    ads->fullAd();
    AdEngine::onInterstitialLoading.unsubscribe(token);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(first.interstitialsShown(), 0);
    EXPECT_EQ(standIn().interstitialsShown(), 1);

    standIn().setFailing(true);
    ads->fullAd();  // a failing network is logged, never thrown at the caller
    EXPECT_EQ(standIn().interstitialsShown(), 1);
}

TEST_F(BreakfastLevel, WithNoNetworkConfiguredTheAdCallsDoNothing) {
    play(4);
    AdEngine::_instance->bannerNetwork.clear();
    AdEngine::_instance->interstitialNetworks.clear();
    int raised = 0;
    const int token = AdEngine::onInterstitialLoading.subscribe([&] { ++raised; });
    Billing_New::bannerShowAds();
    AdEngine::_instance->fullAd();
    AdEngine::onInterstitialLoading.unsubscribe(token);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(standIn().bannerShown());
    EXPECT_EQ(standIn().interstitialsShown(), 0);
}

TEST_F(BreakfastLevel, TheUnlockPromptSwitchesToTheRequestedPanelOnItsNextFrame) {
    play(4);
    untilClockRuns();  // the intro shutter covers the screen until then
    auto& prompt = h->component<showLevelPrompt>("level_buy_panel");
    prompt.prompt_no = 21;
    prompt.is_show_levelprompt = true;
    EXPECT_FALSE(h->active("level_buy_panel/prompt_level21"));
    h->step();
    EXPECT_FALSE(prompt.is_show_levelprompt);
    EXPECT_TRUE(h->active("level_buy_panel/blk"));
    EXPECT_TRUE(h->active("level_buy_panel/prompt_level21"));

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
    EXPECT_EQ(LeaderboardScript_New::onEngine().get(), lsn.get());
}

}  // namespace
