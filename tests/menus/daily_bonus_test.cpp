/*
 * Moves a pinned clock from day to day and checks the menu features that depend on the date: the
 * bonus popup, the counters of days played and the teaser's countdown, and also the rewarded-video
 * offer. Most tests repeat one cycle: set the time, call visit() to create the menu objects
 * afresh, then read popups and preferences. What carries over between visits is the preference
 * store, where the features keep their last dates and counts. The clock and the host are shared
 * beyond one test, so the fixture resets them.
 */
#include <string>

#include "../services/AdFixture.h"
#include "core/PrefCodec.h"
#include "menus/Daily_Bonus_Controller.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Resources.h"
#include "platform/gameservices/StandInGameServices.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AchievementIds.h"
#include "services/RewardVideoAdCalling.h"

namespace {

// A menu with the daily bonus, the day counters, the video offer and the teaser, visited at set local times.
class MenuDays : public AdFixture {
protected:
    // The harness must be running before cash and flags are stored, and the ads configured before
    // a test asks for a video. Tests count from 1000 coins and from noon on the 10th.
    void SetUp() override {
        AdFixture::SetUp();
        fc::DesktopHost::standIn().clear();
        fc::DesktopHost::standIn().setFailing(false);
        start();
        fc::Prefs::setInt("Total_Cash", 1000);
        PrefCodec::storeBool("isTestingId", true);
        untilConfigured();
        at(2026, 3, 10, 12, 0);
    }
    // Menu objects go while the harness still exists. Unpinning keeps the fixed time from reaching
    // the next test.
    void TearDown() override {
        leave();
        fc::Clock::unpin();
    }

    static void at(int y, int mo, int d, int h, int mi) {
        // Pinned first so that fromLocal() converts under the same second argument, 0, as the pin
        // that follows. Otherwise the result could depend on what was pinned before.
        fc::Clock::pin(0, 0);
        fc::Clock::pin(fc::Clock::fromLocal(fc::DateTime{y, mo, d, h, mi, 0}), 0);
    }
    static void laterBy(int64_t seconds) { fc::Clock::advance(seconds); }

    // One visit of the menu: its objects are created and started.
    void visit() {
        // The objects of the last visit are removed first, so that a path such as "DailyBonus"
        // finds one object and not two.
        leave();
        for (const char* t : {"menus/DailyBonus", "ads/RewardVideo", "menus/ComingSoon"})
            objects.push_back(fc::Resources::instantiate(t)->ref());
        h->step(2);
    }
    // Also used by TearDown, hence the check for a harness. The list is emptied so that nothing is
    // destroyed twice.
    void leave() {
        for (auto& o : objects) fc::GameObject::destroy(o);
        objects.clear();
        if (h) h->step();
    }

    bool popupShown() { return h->active("DailyBonus/dailyBonus"); }
    int cash() { return h->prefInt("Total_Cash"); }
    int bonus() { return h->component<Daily_Bonus_Controller>("DailyBonus").bonusCoin; }
    // Counts the calls with exactly these arguments, so an achievement reported with another id or
    // step is not included.
    int hostCalls(const std::string& method, const std::vector<std::string>& args) const {
        return fc::DesktopHost::standIn().count(method, args);
    }

    // Holds what visit() created until leave() destroys it. It stays empty in a test that loads a
    // whole scene instead.
    std::vector<fc::Ref<fc::GameObject>> objects;
};

// The first visit has no earlier day to compare with and just stores the date. From noon to nine
// the next morning is only 21 hours, so the calendar day counts and not a full 24 hours. The
// amount may be 250 or 500 as well as anything between.
TEST_F(MenuDays, TheFirstVisitOnlyStartsTheCountAndTheNextDayOffersTheBonus) {
    visit();
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(h->hasPref("CurDate3"));

    at(2026, 3, 11, 9, 0);
    visit();
    ASSERT_TRUE(popupShown());
    EXPECT_GE(bonus(), 250);
    EXPECT_LE(bonus(), 500);
    EXPECT_EQ(h->label("DailyBonus/dailyBonus/panel/bonusLbl"), std::to_string(bonus()));
}

// A pick hides the other candies at once, but the claim button follows about 0.3 seconds later.
// The amount is read before the pick, so the payment can be compared with what was offered.
TEST_F(MenuDays, PickingACandyRevealsTheClaimAndClaimingPaysOnceAndOffersAVideo) {
    visit();
    at(2026, 3, 11, 9, 0);
    visit();
    ASSERT_TRUE(popupShown());
    const int amount = bonus();
    h->tap("DailyBonus/dailyBonus/panel/candy2");
    EXPECT_FALSE(h->active("DailyBonus/dailyBonus/panel/candy1"));
    EXPECT_FALSE(h->active("DailyBonus/dailyBonus/panel/candy3"));
    EXPECT_TRUE(h->component<fc::Animator>("DailyBonus/dailyBonus/panel/candy2").getBool("exit"));
    EXPECT_FALSE(h->active("DailyBonus/dailyBonus/panel/claimBtn"));
    h->advance(0.3);
    EXPECT_FALSE(h->active("DailyBonus/dailyBonus/panel/text"));
    ASSERT_TRUE(h->active("DailyBonus/dailyBonus/panel/claimBtn"));
    // The amount is shown as coins: a coin beside the bare number, which the label keeps.
    EXPECT_TRUE(h->active("DailyBonus/dailyBonus/panel/bonusLbl/coin"));
    EXPECT_EQ(h->label("DailyBonus/dailyBonus/panel/bonusLbl"), std::to_string(amount));

    // The button sits inside its panel, clear of the panel's edge and of the amount above it.
    const auto& claim = h->object("DailyBonus/dailyBonus/panel/claimBtn");
    // Positions mark centres, so half the height is taken off or added to get an edge.
    const float claimBottom = claim.localPosition().y - claim.getComponent<fc::Image>()->size.y / 2,
                claimTop = claim.localPosition().y + claim.getComponent<fc::Image>()->size.y / 2;
    const float panelBottom = -h->component<fc::Image>("DailyBonus/dailyBonus/panel").size.y / 2;
    EXPECT_GE(claimBottom - panelBottom, 0.25f);
    const auto& amountLabel = h->object("DailyBonus/dailyBonus/panel/bonusLbl");
    // The label's lower edge is taken as half the font size below its centre, and the button's top
    // may reach it but not pass it.
    EXPECT_LE(claimTop, amountLabel.localPosition().y - amountLabel.getComponent<fc::Label>()->fontSize / 2);

    h->tap("DailyBonus/dailyBonus/panel/claimBtn");
    EXPECT_EQ(cash(), 1000 + amount);
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(h->active("DailyBonus/WatchandEarnPrompt"));  // the coordinator offers videos every frame

    laterBy(3600);  // a second visit the same day
    visit();
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(cash(), 1000 + amount);
}

// Two minutes separate the claim from the next offer, but midnight lies between them.
TEST_F(MenuDays, AClaimJustBeforeMidnightIsDueAgainJustAfter) {
    visit();
    at(2026, 3, 11, 23, 59);
    visit();
    h->tap("DailyBonus/dailyBonus/panel/candy1");
    h->advance(0.3);
    h->tap("DailyBonus/dailyBonus/panel/claimBtn");
    laterBy(120);  // 00:01
    visit();
    EXPECT_TRUE(popupShown());
}

// Closing the popup uses up the day just as a claim does, without the coins.
TEST_F(MenuDays, GivingUpPaysNothingAndMovesTheDayOn) {
    visit();
    at(2026, 3, 11, 9, 0);
    visit();
    h->tap("DailyBonus/dailyBonus/panel/close");
    EXPECT_EQ(cash(), 1000);
    EXPECT_FALSE(popupShown());
    visit();
    EXPECT_FALSE(popupShown());
}

TEST_F(MenuDays, AClockSetBackShowsNoBonusUntilTheStoredDayHasPassed) {
    visit();
    at(2026, 3, 11, 9, 0);
    visit();
    h->tap("DailyBonus/dailyBonus/panel/close");
    at(2026, 3, 9, 9, 0);
    visit();
    EXPECT_FALSE(popupShown());
    // The stored day stays at the 11th. If the visit on the 9th overwrote it, the bonus could be
    // had again by moving the clock.
    EXPECT_EQ(PrefCodec::loadDate("CurDate3").day, 11);
}

// The 11th directly follows the 10th and counts 1. From the 11th to the 13th is a gap of two days,
// which puts the count back to 0.
TEST_F(MenuDays, ConsecutiveDaysCountUpAGapOfTwoDaysResetsAndTheTenthStepsTheAchievement) {
    visit();
    EXPECT_EQ(h->prefInt("rowDayCount"), 0);
    at(2026, 3, 11, 8, 0);
    visit();
    EXPECT_EQ(h->prefInt("rowDayCount"), 1);
    laterBy(3600);
    visit();
    EXPECT_EQ(h->prefInt("rowDayCount"), 1);  // one count a day
    at(2026, 3, 13, 8, 0);
    visit();
    EXPECT_EQ(h->prefInt("rowDayCount"), 0);  // a day was missed

    // Ten visits from the 14th to the 23rd take the count from 0 to 10. The tenth reports one
    // achievement step and starts again at 0.
    for (int day = 14; day <= 23; ++day) {
        at(2026, 3, day, 8, 0);
        visit();
    }
    EXPECT_EQ(h->prefInt("rowDayCount"), 0);
    EXPECT_EQ(hostCalls("CallUnlockIncrementalAchievements", {AchievementIds::daysInARow, "1"}), 1);
}

// The days are measured from the first run and not by visits, as there are only three visits here.
// From the 10th, 21 days finish the month and 9 more make 30. The count is not stored before day
// 100.
TEST_F(MenuDays, ThirtyAndAHundredDaysAfterTheFirstRun) {
    visit();
    at(2026, 4, 9, 8, 0);  // 30 days on
    visit();
    EXPECT_EQ(hostCalls("CallUnlockAchievements", {AchievementIds::celebrationTime}), 1);
    EXPECT_FALSE(h->hasPref("gameDayCount"));
    at(2026, 6, 18, 8, 0);  // 100 days on
    visit();
    EXPECT_EQ(h->prefInt("gameDayCount"), 100);
}

// The countdown starts at 20 and falls by the calendar days since the last update: 10th to 13th
// takes off 3, though less than 72 hours have passed. A later visit on the same day takes nothing
// off.
TEST_F(MenuDays, TheTeaserCountsDownByCalendarDays) {
    visit();
    EXPECT_EQ(h->prefInt("DayRemainig1"), 20);
    at(2026, 3, 13, 8, 0);
    visit();
    EXPECT_EQ(h->prefInt("DayRemainig1"), 17);
    laterBy(3600);
    visit();
    EXPECT_EQ(h->prefInt("DayRemainig1"), 17);

    h->tap("DailyBonus/dailyBonus/panel/close");  // the day's bonus and video offer come first
    h->tap("DailyBonus/WatchandEarnPrompt/close");
    h->tap("ComingSoon/comingSoonBtn");
    EXPECT_TRUE(h->active("ComingSoon/comingSoonPrompt"));
    // The prompt builds up in stages: the first picture shows by 0.4 seconds while the second is
    // still hidden, and the text is read after a full second.
    h->advance(0.4);
    EXPECT_TRUE(h->active("ComingSoon/comingSoonPrompt/comingsoon/salad"));
    EXPECT_FALSE(h->active("ComingSoon/comingSoonPrompt/comingsoon/bar"));
    h->advance(0.6);
    EXPECT_EQ(h->label("ComingSoon/comingSoonPrompt/comingsoon/dayLeft"), "17 DAYS LEFT");
    h->tap("ComingSoon/comingSoonPrompt/comingsoon/close");
    h->advance(0.3);
    EXPECT_FALSE(h->active("ComingSoon/comingSoonPrompt"));

    // The count is not held at zero: 17 - 25 = -8.
    at(2026, 4, 7, 8, 0);  // 25 days after the 13th
    visit();
    EXPECT_EQ(h->prefInt("DayRemainig1"), -8);
    at(2026, 4, 1, 8, 0);  // clock set back: nothing moves
    visit();
    EXPECT_EQ(h->prefInt("DayRemainig1"), -8);
    EXPECT_EQ(PrefCodec::loadDate("UpdateDate2").day, 7);
}

// Loads the real scene instead of calling visit(), because the coin label belongs to the scene and
// must follow the payment without a reload.
TEST_F(MenuDays, TheRestaurantChooserOffersTheBonusAndShowsTheNewTotalOnItsCoinLabel) {
    h->load("main_home");
    h->step(2);
    EXPECT_FALSE(popupShown());
    at(2026, 3, 11, 9, 0);
    h->load("main_home");
    h->step(2);
    ASSERT_TRUE(popupShown());
    const int amount = bonus();
    h->tap("DailyBonus/dailyBonus/panel/candy3");
    h->advance(0.3);
    h->tap("DailyBonus/dailyBonus/panel/claimBtn");
    EXPECT_EQ(cash(), 1000 + amount);
    EXPECT_EQ(h->label("TopBar/total_coins"), std::to_string(1000 + amount));
    EXPECT_TRUE(h->active("RewardVideo/RewardButton"));
}

// ---- the rewarded-video offer --------------------------------------------------------------------------------------

TEST_F(MenuDays, AWatchedVideoPays50OnceAndAClosedOneNothing) {
    // Closing after one second brings no prompt, while watching for the full rewarded time does.
    // The 50 coins are paid by the OK button, so the cash goes from 1000 to 1050 at that point.
    visit();
    EXPECT_TRUE(h->active("RewardVideo/RewardButton"));
    h->tap("RewardVideo/RewardButton");
    h->step(2);
    ASSERT_TRUE(ads().fullScreen());
    ads().pump(1);
    ads().pressClose();  // closed early
    h->step(2);
    EXPECT_FALSE(h->active("RewardVideo/VideoAddCongoPrompt"));

    h->tap("RewardVideo/RewardButton");
    h->step(2);
    ads().pump(ads().rewardedSeconds);
    ads().pressClose();
    h->step(2);
    ASSERT_TRUE(h->active("RewardVideo/VideoAddCongoPrompt"));
    h->tap("RewardVideo/VideoAddCongoPrompt/videoBg/okBtn");
    EXPECT_EQ(cash(), 1050);
    EXPECT_FALSE(h->active("RewardVideo/VideoAddCongoPrompt"));
    h->component<RewardVideoAdCalling>("RewardVideo").videoOkyBtn();  // again before a new reward
    EXPECT_EQ(cash(), 1050);
}

// Raises the reward flag by hand, with a step for the offer to notice it, so no video has to run.
// The first reward is dismissed by claimClick() without payment and must not be saved up: 1000 +
// 50 = 1050.
TEST_F(MenuDays, ClaimWithoutPayingThenTheNextRewardPays50Not100) {
    visit();
    auto& offer = h->component<RewardVideoAdCalling>("RewardVideo");
    AdEngine::videoReward = true;
    h->step();
    offer.claimClick();
    AdEngine::videoReward = true;
    h->step();
    offer.videoOkyBtn1();
    EXPECT_EQ(cash(), 1050);
}

}  // namespace
