/*
 * Checks how a breakfast level is decided and what the result saves. A level ends by time-out or
 * by allCustomersDone, but the decision waits while an object tagged "cash" remains. The cash is
 * then compared with the target, and a win updates the unlocks, the stars and HighScore. Tests
 * raise the flags and set the cash through the game's statics, or call finishLevel, once the clock
 * runs. Stored arrays are prepared before play, so the level opens on them.
 */
#include "BreakfastLevelFixture.h"
#include "core/manager.h"
#include "menus/levelstardata.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

#include <functional>

namespace {

// A waiting customer who pays at time-out: on the first frame it sees the time-out it lays its note on
// the counter, as customers do in their own per-frame step.
class PaysAtTimeOut : public fc::Component {
    FC_COMPONENT(PaysAtTimeOut)
public:
    int bill = 0;
    fc::Ref<fc::GameObject> note;
    void update() override {
        // The note reference doubles as a paid mark: once set, later frames lay no second note.
        if (!manager::isTimeOut || note) return;
        note = fc::GameObject::create("4")->ref();
        note->setTag("cash");
    }
};
FC_REGISTER_COMPONENT(PaysAtTimeOut)

std::vector<int> storedUnlocks() { return PrefCodec::loadIntArray("level_no_array"); }

TEST_F(BreakfastLevel, TheDecisionWaitsForEveryCashNoteAndCountsTheLastOnes) {
    play(1);  // target 15
    untilClockRuns();
    fc::GameObject* first = cashNote("1");
    fc::GameObject* second = cashNote("2");
    // The amounts add up as 6 + 4 + 5 = 15, so the level is won only if the cash from both notes
    // counts.
    onCashClick::currentCashAmount = 6;
    barFill().fillAmount = 0.2f;
    h->advance(51);
    ASSERT_TRUE(manager::isTimeOut);

    h->step(30);
    EXPECT_FALSE(decided());
    EXPECT_FALSE(h->active("Window-Failed"));

    // Losing the "cash" tag is enough to release the note; the object itself may stay in the
    // scene.
    first->setTag("empty");
    onCashClick::currentCashAmount += 4;
    h->step(5);
    EXPECT_FALSE(decided());

    second->setTag("empty");
    onCashClick::currentCashAmount += 5;  // 15: exactly the target
    h->step();
    EXPECT_TRUE(decided());
    EXPECT_TRUE(h->active("Window-Completed"));
    EXPECT_FALSE(h->active("Window-Failed"));
    EXPECT_EQ(h->label("Window-Completed/prompt/YourscoreValue"), "15");
}

// The payer is created after the loader, so only the execution order puts it first in the frame.
TEST_F(BreakfastLevel, ACustomerPayingAtTimeOutHasPaidBeforeTheDecision) {
    play(1);
    auto* payer = fc::GameObject::create("payer")->addComponent<PaysAtTimeOut>();
    untilClockRuns();
    // 10 is below the target of 15, so a decision taken before the payer's note appears would fail
    // the level; the later 9 brings it to 19.
    onCashClick::currentCashAmount = 10;
    h->advance(51);
    ASSERT_TRUE(manager::isTimeOut);
    // In this one frame the payer must lay its note before the loader looks for notes, or the
    // loader would find none and decide at once.
    h->step();
    ASSERT_TRUE(payer->note);
    EXPECT_FALSE(decided());

    onCashClick::currentCashAmount += 9;
    payer->note->setTag("empty");
    h->step();
    EXPECT_TRUE(decided());
    EXPECT_TRUE(h->active("Window-Completed"));
}

TEST_F(BreakfastLevel, HighScoreGrowsByTheLevelCashOnceAndIsSubmitted) {
    fc::Prefs::setInt("HighScore", 100);
    PrefCodec::storeBool("isTestingId", true);
    play(3);  // target 70
    untilClockRuns();
    fc::GameObject* note = cashNote("3");
    onCashClick::currentCashAmount = 90;
    // Ends the level through the customers' flag, with time still on the clock; the note must hold
    // back this way of ending too.
    customer_generator::allCustomersDone = true;
    h->step(20);
    EXPECT_FALSE(decided());
    EXPECT_EQ(h->prefInt("HighScore"), 100);

    note->setTag("empty");
    h->step();
    EXPECT_TRUE(decided());
    EXPECT_FALSE(customer_generator::allCustomersDone);
    // Three more seconds of frames must not add the 90 again: 100 + 90 stays 190, with one score
    // submitted.
    h->advance(3);
    EXPECT_EQ(h->prefInt("HighScore"), 190);
    ASSERT_EQ(fc::StandInGameServices::standIn().scores().size(), 1u);
    EXPECT_EQ(fc::StandInGameServices::standIn().scores()[0].score, 190);
}

TEST_F(BreakfastLevel, CashBelowTheTargetFailsAndShowsTheBannerThenOneInterstitial) {
    play(5);  // target 125
    untilClockRuns();
    // One below the target of 125, the closest cash that still fails.
    finishLevel(124, 0.49f);
    h->step();
    EXPECT_TRUE(h->active("Window-Failed"));
    EXPECT_TRUE(h->active("blk_bg"));
    // A failed level adds none of its cash to HighScore.
    EXPECT_EQ(h->prefInt("HighScore"), 0);
    auto& ads = fc::StandInAds::get();
    EXPECT_TRUE(ads.bannerVisible());
    // The two waits place the interstitial between 0.4 and 0.6 seconds after the result; the last
    // wait shows it does not repeat.
    h->advance(0.4);
    EXPECT_EQ(ads.interstitialsShown(), 0);
    h->advance(0.2);
    EXPECT_EQ(ads.interstitialsShown(), 1);
    h->advance(3);
    EXPECT_EQ(ads.interstitialsShown(), 1);
}

TEST_F(BreakfastLevel, WinningLevel49OpensLevel50) {
    play(49);
    untilClockRuns();
    finishLevel(2800, 0.7f);
    std::vector<int> unlocks = storedUnlocks();
    ASSERT_EQ(unlocks.size(), 50u);
    // Slots count from 0, so index 49 is level 50.
    EXPECT_EQ(unlocks[49], 1);
    EXPECT_EQ(unlocks[0], 1);
    EXPECT_EQ(unlocks[48], 0);  // only the next level's slot is set
    h->advance(1.5);
    EXPECT_TRUE(h->active("Window-Completed/prompt/next"));
}

TEST_F(BreakfastLevel, WinningLevel50OpensNothingAndPutsReplayInNextsPlace) {
    std::vector<int> all(50, 1);
    PrefCodec::storeIntArray("level_no_array", all);
    const std::string before = h->prefString("level_no_array");
    play(50);
    // Read before the result, since the replay button is later expected at exactly this place.
    const fc::Vec3 nextAt = h->object("Window-Completed/prompt/next").position();
    untilClockRuns();
    finishLevel(3200, 0.7f);
    h->advance(1.5);
    // The stored text is compared as a whole, so a changed slot or an array grown past 50 would
    // show.
    EXPECT_EQ(h->prefString("level_no_array"), before);
    EXPECT_FALSE(h->active("Window-Completed/prompt/next"));
    EXPECT_TRUE(h->object("Window-Completed/prompt/replay").position() == nextAt);
    EXPECT_TRUE(h->component<fc::Button>("Window-Completed/prompt/replay").interactable);
}

// One damaged state of the stored progress; store runs before the level is opened.
struct DamagedArray {
    const char* name;
    std::function<void()> store;
    int levelOneStars;  // what survives of the stored array
};

class DamagedProgress : public BreakfastLevel, public ::testing::WithParamInterface<DamagedArray> {};

// A missing, short or unreadable array must not lose the unlock or the stars of a won level.
TEST_P(DamagedProgress, AWinStillSavesTheUnlockAndTheStars) {
    GetParam().store();
    play(12);
    untilClockRuns();
    finishLevel(352, 0.95f);
    h->advance(1.5);

    std::vector<int> unlocks = storedUnlocks();
    ASSERT_EQ(unlocks.size(), 50u);
    EXPECT_EQ(unlocks[0], 1);
    // Winning level 12 sets unlock index 12, which is level 13, while its stars go to index 11,
    // its own slot.
    EXPECT_EQ(unlocks[12], 1);
    std::vector<int> stars = PrefCodec::loadIntArray("level_star_array");
    ASSERT_EQ(stars.size(), 50u);
    EXPECT_EQ(stars[11], 3);
    EXPECT_EQ(stars[0], GetParam().levelOneStars);
}

INSTANTIATE_TEST_SUITE_P(Arrays, DamagedProgress,
                         ::testing::Values(DamagedArray{"Missing", [] {}, 0},
                                           DamagedArray{"Short",
                                                        [] {
                                                            // The short star array holds level 1 alone, so its 2
                                                            // stars must survive when the array grows to 50.
                                                            PrefCodec::storeIntArray("level_no_array", {1, 1, 1});
                                                            PrefCodec::storeIntArray("level_star_array", {2});
                                                        },
                                                        2},
                                           DamagedArray{"NotBase64",
                                                        [] {
                                                            // Percent signs lie outside the Base64 alphabet, so
                                                            // this text cannot be decoded.
                                                            fc::Prefs::setString("level_no_array", "%%%");
                                                            fc::Prefs::setString("level_star_array", "");
                                                        },
                                                        0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BreakfastLevel, AShortUnlockArrayKeepsItsOpenLevels) {
    PrefCodec::storeIntArray("level_no_array", {1, 1, 1, 0, 1});
    play(7);
    untilClockRuns();
    finishLevel(258, 0.6f);
    std::vector<int> unlocks = storedUnlocks();
    ASSERT_EQ(unlocks.size(), 50u);
    // The five stored values stay in place, the closed slot at index 3 included; padding is 0 and
    // level 7's win sets index 7.
    EXPECT_EQ((std::vector<int>(unlocks.begin(), unlocks.begin() + 8)), (std::vector<int>{1, 1, 1, 0, 1, 0, 0, 1}));
}

TEST_F(BreakfastLevel, ALevelIsDecidedOnce) {
    play(1);
    untilClockRuns();
    finishLevel(40, 0.9f);
    ASSERT_TRUE(decided());
    // Flags raised again after the decision (a late time-out tick, a stale generator) change nothing.
    manager::isTimeOut = true;
    customer_generator::allCustomersDone = true;
    h->advance(2);
    // A second decision would add the 40 again and give 80.
    EXPECT_EQ(h->prefInt("HighScore"), 40);
    EXPECT_FALSE(h->active("Window-Failed"));
}

}  // namespace
