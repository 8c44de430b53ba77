/*
 * Plays a customer to its end and checks the counters kept in prefs against the achievement calls
 * that reach the host. Each case restarts the game, seeds a counter near its limit, finishes one
 * customer and reads the totals together with the calls recorded by DesktopHost::standIn. A count
 * that reaches its limit returns to zero and sends one call, except when a customer runs out of
 * patience after paying.
 */
#include "BreakfastCustomersFixture.h"
#include "platform/engine/Audio.h"
#include "platform/host/DesktopHost.h"
#include "services/AchievementIds.h"

namespace {

constexpr int kCoffee = 4;

int clipsPlayed(const std::string& clip) {
    int n = 0;
    for (const fc::PlayedClip& p : fc::Audio::played())
        if (p.clip == clip) ++n;
    return n;
}

// The shared counters of finished customers, with the game services listening.
class CustomerCounters : public BreakfastCustomers {
protected:
    // restart calls SetUp virtually, so each case passes through here and begins with the flag
    // stored and an empty call record. The clear comes last, so calls made during setup are not
    // counted.
    void SetUp() override {
        BreakfastCustomers::SetUp();
        PrefCodec::storeBool("isTestingId", true);
        fc::DesktopHost::standIn().clear();
    }
    static int reported(const char* id) { return fc::DesktopHost::standIn().count("CallUnlockAchievements", {id}); }
    static int incremented(const char* id) {
        return fc::DesktopHost::standIn().count("CallUnlockIncrementalAchievements", {id, "1"});
    }
};

TEST_F(CustomerCounters, EachWayOfFinishingCountsAndStepsItsAchievementAtTheTenth) {
    enum class Finish { AllServed, RanOutUnpaid, RanOutPaid };
    struct Case {
        const char* what;
        Finish finish;
        int servedBefore, lostBefore;
        int servedAfter, lostAfter, leftAfter;
        int tenServed, lostSteps, paySounds;
    };
    const Case cases[] = {
        {"ninth served", Finish::AllServed, 8, 0, 9, 0, 0, 0, 0, 0},
        {"tenth served", Finish::AllServed, 9, 0, 0, 0, 0, 1, 0, 0},
        {"ninth lost", Finish::RanOutUnpaid, 0, 8, 0, 9, 1, 0, 0, 0},
        {"tenth lost", Finish::RanOutUnpaid, 0, 9, 0, 0, 1, 0, 1, 0},
        // Running out with something served pays, with the pay sound, and leaves the lost count past 9.
        {"ran out having paid", Finish::RanOutPaid, 0, 9, 0, 10, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        restart();
        // Seeded after restart and before play, so the new game starts from these counts.
        fc::Prefs::setInt("customer_serveCount", c.servedBefore);
        fc::Prefs::setInt("loss_customerCount", c.lostBefore);
        play(16);
        // Two coffees, so that serving one leaves the other waiting. That is how a customer can
        // have paid and still run out.
        nextOrder({kCoffee, kCoffee});
        ASSERT_TRUE(untilWaiting(1)) << c.what;
        fc::Audio::clearPlayed();
        CustomerCore& cust = customer(1);
        if (c.finish == Finish::AllServed) {
            // waitingEntries returns a vector of its own, so the loop does not depend on the
            // order's list of children, which serving may change.
            for (fc::GameObject* e : waitingEntries(1)) serveOrderEntry(e);
        } else {
            if (c.finish == Finish::RanOutPaid) serveOrderEntry(waitingEntries(1).back());
            h->step(3);
            // Cuts the patience to almost nothing instead of waiting it out; the steps below let
            // it reach zero and the finish take effect.
            cust.currentTym = 0.2f;
        }
        h->step(kStepsPerSecond / 10 + 3);
        EXPECT_EQ(seat(1)->tag(), c.finish == Finish::RanOutUnpaid ? "empty" : "customerDone") << c.what;
        EXPECT_EQ(h->prefInt("customer_serveCount"), c.servedAfter) << c.what;
        EXPECT_EQ(h->prefInt("loss_customerCount"), c.lostAfter) << c.what;
        EXPECT_EQ(h->prefInt("customer_leftCount"), c.leftAfter) << c.what;
        EXPECT_EQ(reported(AchievementIds::tenServedCustomers), c.tenServed) << c.what;
        EXPECT_EQ(incremented(AchievementIds::lostCustomers), c.lostSteps) << c.what;
        EXPECT_EQ(clipsPlayed("clientPay"), c.paySounds) << c.what;
    }
}

TEST_F(CustomerCounters, EarningsStartAgainAt25000WithOneAchievementStep) {
    struct Case {
        int before;
        int after;
        int steps;
    };
    // A note of 20 takes 24970 to 24990, below the limit. 24980 reaches exactly 25000 and becomes
    // 0 with one step; 24990 would make 25010 and also becomes 0, so the 10 above the limit is not
    // carried over.
    for (const Case& c : {Case{24970, 24990, 0}, Case{24980, 0, 1}, Case{24990, 0, 1}}) {
        restart();
        fc::Prefs::setInt("totalEarnings", c.before);
        play(16);
        nextOrder({kCoffee});
        ASSERT_TRUE(untilWaiting(1));
        serveOrderEntry(waitingEntries(1)[0]);
        ASSERT_GT(stepUntil([&] { return note(1) != nullptr; }, 10), 0);
        h->tap("1");
        h->advance(2);
        EXPECT_EQ(h->prefInt("totalEarnings"), c.after) << "from " << c.before;
        EXPECT_EQ(incremented(AchievementIds::earnings), c.steps) << "from " << c.before;
    }
}

}  // namespace
