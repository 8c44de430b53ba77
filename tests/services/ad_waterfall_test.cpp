#include <string>
#include <vector>

#include "AdFixture.h"
#include "platform/engine/Time.h"
#include "services/AdLoading.h"
#include "services/Billing_New.h"
#include "services/Constants.h"
#include "services/RewardNet3.h"
#include "services/RewardVideoAdCalling.h"

namespace {

using fc::AdKind;
using fc::StandInOutcome;
using Net3Ads::AdsManager;
using Codes = std::vector<int>;

// Configured from the built-in lists (no server), every network ready.
class AdWaterfall : public AdFixture {
protected:
    // With no server address the configuration requests fail at once and leave the built-in lists,
    // {3, 4} for banners and {3, 6, 4} for the others. Subscribing comes last, so events raised
    // during set-up are not recorded.
    void SetUp() override {
        AdFixture::SetUp();
        start();
        untilConfigured();
        // The order of this list must match kNames and the list in TearDown(), because names and
        // tokens are looked up by position.
        for (auto* e : {&AdEngine::OnLoadingAd, &AdEngine::OnAdLoaded, &AdEngine::OnSorryPrompt,
                        &AdEngine::OnInterLoadingAd, &AdEngine::OnInterAdLoaded}) {
            int index = int(tokens.size());
            tokens.push_back(e->subscribe([this, index] { events.push_back(kNames[index]); }));
        }
    }
    // The events are static members of AdEngine and the callbacks capture this fixture, so a
    // subscription left behind would write into a destroyed object.
    void TearDown() override {
        int i = 0;
        for (auto* e : {&AdEngine::OnLoadingAd, &AdEngine::OnAdLoaded, &AdEngine::OnSorryPrompt,
                        &AdEngine::OnInterLoadingAd, &AdEngine::OnInterAdLoaded})
            e->unsubscribe(tokens[i++]);
    }

    // Makes the load fail for one kind of ad only; the same network still answers normally for the
    // other kinds.
    void fail(std::initializer_list<int> networks, AdKind kind) {
        for (int n : networks) ads().setOutcome(n, kind, StandInOutcome::FailLoad);
    }
    // Returns 0 when no full-screen ad is up, a value that no network in these tests uses as its
    // number.
    int shownBy() const { return ads().fullScreen() ? ads().fullScreen()->network : 0; }

    static constexpr const char* kNames[] = {"loading", "loaded", "sorry", "interLoading", "interLoaded"};
    std::vector<int> tokens;
    std::vector<std::string> events;
};

// The failure of 6 is not visible outside the chain: there is one loading and one loaded event
// although two networks were asked.
TEST_F(AdWaterfall, AnInterstitialFallsToTheNextNetworkWhenTheFirstFails) {
    engine().fulladPriority = {6, 3};
    fail({6}, AdKind::Interstitial);
    engine().fullAd();
    h->step(4);
    EXPECT_EQ(shownBy(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"interLoading", "interLoaded"}));
}

TEST_F(AdWaterfall, EveryInterstitialNetworkFailingRaisesTheLoadedEventOnceAfterTheLast) {
    engine().fulladPriority = {4, 6};
    fail({4, 6}, AdKind::Interstitial);
    engine().fullAd();
    h->step(1);
    // After one step 4 has failed and 6 has been asked, but the loaded event must still wait,
    // because 6 has not answered yet.
    EXPECT_EQ(ads().requestCount("6 load interstitial"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"interLoading"}));
    h->step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"interLoading", "interLoaded"}));
    EXPECT_EQ(shownBy(), 0);
}

// 5 is not a network but an end mark. Once 6 has failed the chain reaches it and stops, so 3 is
// never asked. The loaded event is missing as well, unlike when the last network of a list fails.
TEST_F(AdWaterfall, TheStopMarkEndsTheInterstitialChainWithoutAnEvent) {
    engine().fulladPriority = {6, 5, 3};
    fail({6}, AdKind::Interstitial);
    engine().fullAd();
    h->step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"interLoading"}));
    EXPECT_EQ(ads().requestCount("3 load Interstitial_Android"), 0);
}

// A network that is not set up counts neither as failed nor as loaded: no request goes out and no
// further event follows the first one.
TEST_F(AdWaterfall, ANetworkThatIsNotReadyStopsTheChainSilently) {
    AdsManager::isInitializeAds = false;
    engine().fulladPriority = {3};
    engine().fullAd();
    h->step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"interLoading"}));
    // Set-up may have left entries in the log, so the check is that the last one is not a load
    // rather than that the log is empty.
    EXPECT_TRUE(ads().requests().empty() || ads().requests().back().find("load") == std::string::npos);
}

// The repeated failure arrives while 6 is already being asked. If it moved the chain as well, the
// place of 6 would be passed before its own answer; instead 6 is loaded once and its failure leads
// on to 3.
TEST_F(AdWaterfall, OnlyTheFirstOfTwoNetwork4FailuresMovesTheChain) {
    engine().fulladPriority = {4, 6, 3};
    fail({4, 6}, AdKind::Interstitial);
    engine().fullAd();
    h->step(1);
    ads().net4().requestFailed.raise(Constants::InterstitialZoneID);  // a second answer to the same request
    h->step(5);
    EXPECT_EQ(shownBy(), 3);
    EXPECT_EQ(ads().requestCount("6 load interstitial"), 1);
}

// Uses the built-in list {3, 6, 4}, so the failure of 3 hands over to 6. The video runs one second
// past its countdown before it is closed, and only then is the reward checked.
TEST_F(AdWaterfall, ARewardedVideoFallsThroughAndPaysOnlyWhenWatchedToTheEnd) {
    fail({3}, AdKind::Rewarded);
    engine().videoAd();
    h->step(4);
    EXPECT_EQ(shownBy(), 6);
    EXPECT_EQ(events, (std::vector<std::string>{"loading", "loaded"}));
    ads().pump(ads().rewardedSeconds + 1);
    ads().pressClose();
    EXPECT_TRUE(AdEngine::videoReward);
}

// With a single code the first failure is also the last. The loading prompt has to give way to the
// sorry prompt, and closing that one pays nothing.
TEST_F(AdWaterfall, AllRewardedNetworksFailingShowsTheSorryPrompt) {
    engine().videoadPriority = {6};
    fail({6}, AdKind::Rewarded);
    engine().videoAd();
    h->step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"loading", "loaded", "sorry"}));
    EXPECT_TRUE(h->active("AdLoading/SorryPrompt"));
    EXPECT_FALSE(h->active("AdLoading/LoadingPrompt"));
    h->tap("AdLoading/SorryPrompt/ok");
    EXPECT_FALSE(h->active("AdLoading/SorryPrompt"));
    EXPECT_FALSE(AdEngine::videoReward);
}

// The events are compared without a step in between: the prompt comes from the call itself, and
// the loading event is never raised.
TEST_F(AdWaterfall, WithoutInternetARewardedRequestShowsTheSorryPromptAtOnce) {
    fc::Device::setInternetReachable(false);
    engine().videoAd();
    EXPECT_EQ(events, (std::vector<std::string>{"sorry"}));
    EXPECT_TRUE(ads().requests().empty() || ads().requests().back().find("load") == std::string::npos);
}

// `network` becomes the only code in the video list, so no other network can step in. The same
// cases serve both the early close and the full view.
struct EarlyClose {
    const char* name;
    int network;
};
void PrintTo(const EarlyClose& c, std::ostream* os) { *os << c.name; }

class RewardedEarlyClose : public AdWaterfall, public ::testing::WithParamInterface<EarlyClose> {};

// Each network's video is shown, then closed before its countdown ran out: nothing is paid.
TEST_P(RewardedEarlyClose, GivesNothing) {
    engine().videoadPriority = {GetParam().network};
    engine().videoAd();
    h->step(3);
    // Without this check the early-close test would also pass when no video appeared at all, as
    // nothing would be paid then either.
    ASSERT_EQ(shownBy(), GetParam().network);
    ads().pump(ads().rewardedSeconds / 2);
    ads().pressClose();
    h->step(2);
    EXPECT_FALSE(AdEngine::videoReward);
}

TEST_P(RewardedEarlyClose, WatchedToTheEndPays) {
    engine().videoadPriority = {GetParam().network};
    engine().videoAd();
    h->step(3);
    ASSERT_EQ(shownBy(), GetParam().network);
    // Exactly the full countdown is enough; no extra second is needed.
    ads().pump(ads().rewardedSeconds);
    ads().pressClose();
    h->step(2);
    EXPECT_TRUE(AdEngine::videoReward);
}

INSTANTIATE_TEST_SUITE_P(Networks, RewardedEarlyClose,
                         ::testing::Values(EarlyClose{"Net3", 3}, EarlyClose{"Net4", 4}, EarlyClose{"Net6", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three reports differ in one point at a time: no success, then the wrong zone, then both
// right. The last one pays, which shows that the first two were refused for their content and not
// because rewards were switched off.
TEST_F(AdWaterfall, ANetwork4RewardReportedUnsuccessfulOrInAnotherZonePaysNothing) {
    // No video is requested here, so the flag that marks a rewarded request is set by hand.
    engine().rewardedAd = true;
    ads().net4().rewardGranted.raise(Constants::CurrencyZoneID, false, "coins", 50);
    EXPECT_FALSE(AdEngine::videoReward);
    ads().net4().rewardGranted.raise(Constants::InterstitialZoneID, true, "coins", 50);
    EXPECT_FALSE(AdEngine::videoReward);
    ads().net4().rewardGranted.raise(Constants::CurrencyZoneID, true, "coins", 50);
    EXPECT_TRUE(AdEngine::videoReward);
}

// Both kinds share the one rewardedAd flag. fullAd() clears it while the video of network 6 is
// still waiting for its answer, so that video no longer counts as rewarded.
TEST_F(AdWaterfall, AnInterstitialStartedDuringARewardedRequestTakesItsReward) {
    engine().videoadPriority = {6};
    engine().videoAd();
    engine().fulladPriority = {3};
    engine().fullAd();
    EXPECT_FALSE(engine().rewardedAd);
}

// Type 2 sends the interstitial through the video list. It raises its own loading event first and
// then the events of a video, which explains the three names.
TEST_F(AdWaterfall, VideoAsInterstitialUsesTheVideoListWithoutReward) {
    engine().fulladType = 2;
    engine().videoadPriority = {6, 3};
    // The video is set to complete, so the missing reward cannot come from an early close.
    ads().setOutcome(6, AdKind::Rewarded, StandInOutcome::Complete);
    engine().fullAd();
    h->step(4);
    EXPECT_EQ(events, (std::vector<std::string>{"interLoading", "loading", "loaded"}));
    EXPECT_FALSE(AdEngine::videoReward);

    events.clear();
    engine().videoadPriority = {6};  // fewer than two codes: nothing beyond the loading event
    engine().fullAd();
    h->step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"interLoading"}));
}

TEST_F(AdWaterfall, TheLoadingBarClosesAPromptNoEventClosesAndStandsStillWhilePaused) {
    // The interstitial list begins with 3, and this switches that network off, so nothing but the
    // bar itself can close the prompt.
    AdsManager::isInitializeAds = false;  // the chain stops silently
    engine().fullAd();
    h->step();
    ASSERT_TRUE(h->active("AdLoading/InterLoadingPrompt"));
    // 7.5 s give 50%, so the bar needs 15 s in all. The 20 s at time scale 0 add nothing, and
    // another 8 s bring it to 15.5 s, just past its end.
    h->advance(7.5);
    EXPECT_EQ(h->label("AdLoading/InterLoadingPrompt/bar/percent"), "50%");
    fc::Time::setTimeScale(0);
    h->advance(20);
    EXPECT_TRUE(h->active("AdLoading/InterLoadingPrompt"));
    fc::Time::setTimeScale(1);
    h->advance(8);
    EXPECT_FALSE(h->active("AdLoading/InterLoadingPrompt"));
}

// ---- banners -------------------------------------------------------------------------------------------------

TEST_F(AdWaterfall, Network3ShowsItsBannerOnTheSecondRequest) {
    // The first request only loads the banner; even after two steps nothing is visible until the
    // game asks again.
    Billing_New::bannerShowAds();
    h->step(2);
    EXPECT_FALSE(ads().bannerVisible());
    Billing_New::bannerShowAds();
    EXPECT_TRUE(ads().bannerVisible());
    Billing_New::bannerhideAds();
    EXPECT_FALSE(ads().bannerVisible());
    // Counted before the banner is shown again, so that an unchanged number proves the loaded
    // banner was reused.
    const int loads = ads().requestCount("3 banner load Banner_Android");
    Billing_New::bannerShowAds();  // the hidden banner comes back without a new load
    EXPECT_TRUE(ads().bannerVisible());
    EXPECT_EQ(ads().requestCount("3 banner load Banner_Android"), loads);
}

// A failure only moves the choice on, from 3 to 4 in the built-in list, and does not show
// anything; the next request does that. At the end of the list the index wraps to 0, so {6, 3} at
// index 1 leads back to 6, and a list with one code returns to that same code.
TEST_F(AdWaterfall, ABannerFailureMovesToTheNextNetworkAndWraps) {
    ads().setOutcome(3, AdKind::Banner, StandInOutcome::FailLoad);
    Billing_New::bannerShowAds();
    h->step(2);
    EXPECT_EQ(engine().bannerId, 4);
    Billing_New::bannerShowAds();
    h->step(2);
    ASSERT_EQ(ads().visibleBanners().size(), 1u);
    EXPECT_EQ(ads().visibleBanners()[0].network, 4);

    engine().bannerPriority = {6, 3};
    engine().bannerPriorityIndex = 1;
    engine().Banner_load_failed();
    EXPECT_EQ(engine().bannerPriorityIndex, 0);
    EXPECT_EQ(engine().bannerId, 6);
    engine().bannerPriority = {6};
    engine().Banner_load_failed();
    EXPECT_EQ(engine().bannerId, 6);
}

// Network 4 gets a new view for each request, and the earlier ones are kept in arrayList. Hiding
// has to destroy them all: three requests leave three live views, and one hide brings both counts
// to 0.
TEST_F(AdWaterfall, Network4BannerViewsAccumulateUntilHiddenAndAreAllDestroyed) {
    engine().bannerId = 4;
    for (int i = 0; i < 3; ++i) Billing_New::bannerShowAds();
    h->step(2);
    EXPECT_EQ(engine().arrayList.size(), 3u);
    EXPECT_EQ(ads().net4().liveViews(), 3);
    Billing_New::bannerhideAds();
    EXPECT_TRUE(engine().arrayList.empty());
    EXPECT_EQ(ads().net4().liveViews(), 0);
    EXPECT_FALSE(ads().bannerVisible());
}

// The second hide finds no banner and must not dispose the old view again. A new banner then goes
// through the same cycle, so the count covers more than one view.
TEST_F(AdWaterfall, ANetwork6BannerIsDisposedOnceAndAFailureFailsOver) {
    engine().bannerId = 6;
    engine().bannerPriority = {6, 3};
    Billing_New::bannerShowAds();
    h->step(2);
    EXPECT_TRUE(ads().bannerVisible());
    Billing_New::bannerhideAds();
    Billing_New::bannerhideAds();
    Billing_New::bannerShowAds();
    h->step(2);
    Billing_New::bannerhideAds();
    EXPECT_EQ(ads().net6().disposedTwice(), 0);
    EXPECT_FALSE(h->logged("Exception"));

    // After a failed load the coordinator must hold no view, and the index moves from 6 to 3 in
    // the list set above.
    ads().setOutcome(6, AdKind::Banner, StandInOutcome::FailLoad);
    Billing_New::bannerShowAds();
    h->step(2);
    EXPECT_EQ(engine().adView, nullptr);
    EXPECT_EQ(engine().bannerId, 3);
}

// Hiding is allowed before any banner exists; it sends no banner request to a network.
TEST_F(AdWaterfall, HidingBeforeAnyBannerOnlyClearsTheFlag) {
    Billing_New::bannerhideAds();
    EXPECT_FALSE(engine().is_banner);
    EXPECT_TRUE(ads().requests().empty() || ads().requests().back().find("banner") == std::string::npos);
}

// ---- network 3 and analytics -----------------------------------------------------------------------------------

TEST_F(AdWaterfall, Network3StepsAreSentAsAnalyticsEvents) {
    engine().fulladPriority = {3};
    // The log already has entries from set-up, so only those from this index on belong to the
    // interstitial.
    const size_t before = fc::Analytics::sent().size();
    engine().fullAd();
    h->step(3);
    std::vector<std::string> lines(fc::Analytics::sent().begin() + long(before), fc::Analytics::sent().end());
    // This has to be an ASSERT, since the lines below index up to 2 and would read past the end of
    // a shorter vector.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(
        lines[0].find(R"("event":"Net3 Ads Callback","params":{"AdUnitID_ANDROID":"Interstitial_Android :Load "})"),
        std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("Interstitial_Android :OnNet3AdsAdLoaded "), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Interstitial_Android :Show "), std::string::npos) << lines[2];
}

// Calls the listener directly, without an ad on screen. The skipped video neither pays nor sends
// an event. The completed interstitial sends its event but pays nothing even though rewardedAd is
// set, so the ad unit is checked as well as the flag.
TEST_F(AdWaterfall, ASkippedNetwork3VideoIsNeitherPaidNorReported) {
    engine().rewardedAd = true;
    const size_t before = fc::Analytics::sent().size();
    auto listener = AdsManager::instance->rewardNet3;
    listener->OnNet3AdsShowComplete("Rewarded_Android", fc::net3::ShowCompletion::Skipped);
    listener->OnNet3AdsShowComplete("Interstitial_Android", fc::net3::ShowCompletion::Completed);
    EXPECT_FALSE(AdEngine::videoReward);
    EXPECT_EQ(fc::Analytics::sent().size(), before + 1);  // only the interstitial's completion
}

// The test mode was passed on during the set-up in the fixture, so there is nothing to trigger
// here. Builds with NDEBUG expect it off and the others on.
TEST_F(AdWaterfall, Network3TestModeFollowsTheBuild) {
#ifdef NDEBUG
    EXPECT_FALSE(ads().net3().lastTestMode());
#else
    EXPECT_TRUE(ads().net3().lastTestMode());
#endif
}

}  // namespace

namespace {

// An entry without a kind covers every kind of that network, and a later entry overrides an
// earlier one: network 3 fails to load, but its banner ends as fail-show through the "all" entry.
// Pairs that are not named keep the outcome Load.
TEST(StandInSetting, ReadsNetworkKindAndOutcomeAndRefusesABadEntryWhole) {
    auto& ads = fc::StandInAds::get();
    ads.reset();
    EXPECT_TRUE(ads.configure("3=fail-load,6.rewarded=complete,all.banner=fail-show"));
    EXPECT_EQ(ads.outcome(3, AdKind::Interstitial), StandInOutcome::FailLoad);
    EXPECT_EQ(ads.outcome(3, AdKind::Banner), StandInOutcome::FailShow);
    EXPECT_EQ(ads.outcome(6, AdKind::Rewarded), StandInOutcome::Complete);
    EXPECT_EQ(ads.outcome(6, AdKind::Interstitial), StandInOutcome::Load);
    EXPECT_EQ(ads.outcome(4, AdKind::Banner), StandInOutcome::FailShow);

    // Each text starts with a valid entry for network 4 followed by a bad one. Load for network 4
    // afterwards shows that the valid part was not applied either.
    for (const char* bad : {"5=load", "3=never", "3.video=load", "3.=load", "3", "4=load,x"}) {
        EXPECT_FALSE(ads.configure(std::string("4=complete,") + bad)) << bad;
        EXPECT_EQ(ads.outcome(4, AdKind::Interstitial), StandInOutcome::Load) << bad;
    }
    ads.reset();
}

}  // namespace
