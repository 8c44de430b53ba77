/*
 * Follows a cash note from the customer who leaves it to the coins it adds. firstCustomerPays
 * brings a level to the point where a note of 20 belongs to seat 1; the tests then tap it, let the
 * time run out or rename it, and watch the level cash in onCashClick and the stored coins. A tap
 * frees the seat and hides the note at once, but the note object stays active until the bar has
 * caught up, so the checks are split between those two moments. The level state is static, so
 * loops over cases restart the game first.
 */
#include "BreakfastCustomersFixture.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kCoffee = 4;

class CashNotes : public BreakfastCustomers {
protected:
    // Plays `levelNo` until its first customer has paid `bill` coins for one coffee at band 0.
    void firstCustomerPays(int levelNo) {
        // The order of calls matters. nextOrder edits the lists of the levelLoader in the loaded
        // scene, so it must follow play, and it must come before the first customer draws its
        // order.
        play(levelNo);
        nextOrder({kCoffee});
        ASSERT_TRUE(untilWaiting(1));
        ASSERT_TRUE(serveOrderEntry(waitingEntries(1)[0]));
        ASSERT_GT(stepUntil([&] { return note(1) != nullptr; }, 10), 0);
        ASSERT_EQ(noteAmount(1), 20);
    }
    fc::Image& bar() { return h->component<fc::Image>("BarFill"); }
    int coins() const { return h->prefInt("Total_Cash"); }
    int earnings() const { return h->prefInt("totalEarnings"); }
};

TEST_F(CashNotes, ATappedNoteCreditsTheLevelCashAndTheCoinsOnceEvenWithAFullBar) {
    for (bool fullBar : {false, true}) {
        restart();
        firstCustomerPays(16);
        const int max = manager::levelMaximumMoney;
        ASSERT_GT(max, 0);
        int cashBefore = fullBar ? max : 0;
        // Set while the note is waiting, so the sum starts from a known amount: 0, or the level's
        // maximum for a bar with no room left.
        onCashClick::currentCashAmount = cashBefore;
        bar().fillAmount = fullBar ? 1.0f : 0.0f;
        const int coinsBefore = coins();
        const int earningsBefore = earnings();
        fc::GameObject* n = note(1);

        h->tap("1");
        EXPECT_EQ(n->tag(), "empty");
        EXPECT_EQ(seat(1)->tag(), "empty");
        EXPECT_FALSE(n->getComponent<fc::BoxCollider2D>()->enabled());
        EXPECT_FALSE(n->getComponent<fc::SpriteRenderer>()->enabled());
        ASSERT_GT(stepUntil([&] { return !n->activeSelf(); }, 2 * kStepsPerSecond), 0) << "the bar never arrived";
        // The extra 30 steps give a second credit time to show if the collection ran twice.
        h->step(30);

        EXPECT_EQ(onCashClick::currentCashAmount, cashBefore + 20) << (fullBar ? "full bar" : "empty bar");
        EXPECT_EQ(coins(), coinsBefore + 20) << (fullBar ? "full bar" : "empty bar");
        EXPECT_EQ(manager::totalCash, coins());
        EXPECT_EQ(earnings(), earningsBefore + 20);
        EXPECT_EQ(h->label("current_cash"), std::to_string(cashBefore + 20));
        // From empty the bar ends at 20 / max. A full bar stays at 1, while the cash goes on to
        // max + 20.
        EXPECT_FLOAT_EQ(bar().fillAmount, fullBar ? 1.0f : 20.0f / float(max));
        EXPECT_EQ(traced("cash collected"), 1);
    }
}

TEST_F(CashNotes, APaidCustomerWaitsOutsideUntilItsNoteIsTappedThenTheSeatRefills) {
    firstCustomerPays(16);
    // Five seconds without a tap change nothing: the seat stays customerDone, and no second
    // customer spawns into it.
    h->advance(5);
    ASSERT_NE(customerAt(1), nullptr);
    EXPECT_EQ(seat(1)->tag(), "customerDone");
    EXPECT_EQ(traced("customer spawned seat 1"), 1);
    EXPECT_FALSE(customerAt(1)->child("order")->activeSelf());

    h->tap("1");
    h->step();
    EXPECT_EQ(customerAt(1), nullptr);
    // One step has been taken since the tap, so this makes kStepsPerSecond - 2, and the seat must
    // not have refilled yet. Three more make kStepsPerSecond + 1, by which time it must have, so
    // the wait is about one second.
    h->step(kStepsPerSecond - 3);
    EXPECT_EQ(traced("customer spawned seat 1"), 1);
    h->step(3);
    EXPECT_EQ(traced("customer spawned seat 1"), 2);
}

TEST_F(CashNotes, NotesLeftAtTimeOutCollectThemselvesOneAndAHalfSecondsLaterOnce) {
    for (bool tappedMeanwhile : {false, true}) {
        restart();
        firstCustomerPays(16);
        // A long climb, so that a tapped note is still climbing when the time-out collection comes.
        onCashClick::currentCashAmount = manager::levelMaximumMoney * 8 / 10;
        const int cashBefore = onCashClick::currentCashAmount;
        const int coinsBefore = coins();
        fc::GameObject* n = note(1);

        manager::isTimeOut = true;
        h->step();
        if (tappedMeanwhile) {
            h->advance(0.5);
            h->tap("1");
        }
        // Stops just short of 1.5 s after the time-out. The 32 taken off stands for the steps
        // already spent in the branch above, so both runs reach the same moment. An untapped note
        // must still be uncollected here and collected three steps later.
        h->step(int(1.5 * kStepsPerSecond) - 2 - (tappedMeanwhile ? 32 : 0));
        EXPECT_EQ(n->tag(), tappedMeanwhile ? "empty" : "cash");
        h->step(3);
        EXPECT_EQ(n->tag(), "empty");
        h->advance(3);
        // A tapped note meets the time-out collection while still climbing, and must add 20, not
        // 40.
        EXPECT_EQ(onCashClick::currentCashAmount, cashBefore + 20) << (tappedMeanwhile ? "tapped" : "untapped");
        EXPECT_EQ(coins(), coinsBefore + 20) << (tappedMeanwhile ? "tapped" : "untapped");
        EXPECT_EQ(traced("cash collected"), 1);
        EXPECT_TRUE(loadLevels::isLevelComplete) << "the level is decided once the last note is in";
    }
}

TEST_F(CashNotes, TheBarShowsTheStarMarksOfTheLevelItReaches) {
    struct Case {
        int level;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
        float yellow, green;
    };
    const Case cases[] = {
        {3, {"star1/str1/str1", "star1/str2/str2"}, {"star1/str3/str3"}, 0.5f, 0.7f},
        {20, {"star2/str1/str1", "star2/str2/str2"}, {"star2/str3/str3"}, 0.6f, 0.7f},
        {40, {"star3/str1/str1"}, {"star3/str2/str2", "star3/str3/str3"}, 0.7f, 0.72f},
    };
    for (const Case& c : cases) {
        restart();
        firstCustomerPays(c.level);
        // With a maximum of 1000, 700 + 20 gives a fill of 0.72 in each case. At level 3 the
        // yellow and green bars then stop at 0.5 and 0.7 with two stars shown; at level 40 yellow
        // stops at 0.7, green ends at 0.72 and one star shows.
        manager::levelMaximumMoney = 1000;
        onCashClick::currentCashAmount = 700;
        bar().fillAmount = 0.7f;
        fc::GameObject* n = note(1);
        h->tap("1");
        ASSERT_GT(stepUntil([&] { return !n->activeSelf(); }, kStepsPerSecond), 0) << "level " << c.level;
        EXPECT_FLOAT_EQ(bar().fillAmount, 0.72f);
        for (const std::string& m : c.shown) EXPECT_TRUE(h->object("BarFill/" + m).activeSelf()) << c.level << " " << m;
        for (const std::string& m : c.hidden)
            EXPECT_FALSE(h->object("BarFill/" + m).activeSelf()) << c.level << " " << m;
        EXPECT_FLOAT_EQ(h->component<fc::Image>("BarFill/yellow_bar").fillAmount, c.yellow) << c.level;
        EXPECT_FLOAT_EQ(h->component<fc::Image>("BarFill/green_bar").fillAmount, c.green) << c.level;
    }
}

TEST_F(CashNotes, ANoteNamedAfterNoSeatShowsItsBurstButCreditsNothing) {
    firstCustomerPays(16);
    fc::GameObject* n = note(1);
    // A Ref and not a plain pointer, because the burst is destroyed during the test and the Ref
    // then tests false.
    fc::Ref<fc::GameObject> burst = n->child("partical")->ref();
    // The name is what ties a note to its seat. With 7 the tap still marks the note empty, but no
    // seat is freed and no cash is added.
    n->setName("7");
    const int cashBefore = onCashClick::currentCashAmount;
    const int coinsBefore = coins();

    h->tap("7");
    h->advance(0.5);
    EXPECT_EQ(n->tag(), "empty");
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_EQ(burst->parent(), nullptr) << "the burst stays where the note lay";
    EXPECT_EQ(onCashClick::currentCashAmount, cashBefore);
    EXPECT_EQ(coins(), coinsBefore);
    EXPECT_EQ(seat(1)->tag(), "customerDone");
    EXPECT_TRUE(n->activeSelf());
    EXPECT_TRUE(n->getComponent<fc::SpriteRenderer>()->enabled());
    EXPECT_EQ(traced("cash collected"), 0);
    h->advance(0.6);
    EXPECT_FALSE(burst) << "a burst ends by itself";
}

}  // namespace
