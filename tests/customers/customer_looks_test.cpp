/*
 * Checks the face and voice of a breakfast customer as its patience changes, and which customer's
 * entry a drop can serve. The tests write currentTym directly and then step, so the customer
 * reacts to a known patience; where the value must hold, play is frozen first through
 * isStoreOpenInGamePlay.
 */
#include "BreakfastCustomersFixture.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Sprite.h"

namespace {

// Returns every active face, not just the first, so two faces shown at once fail the comparison.
std::vector<std::string> facesShown(fc::GameObject* customer) {
    std::vector<std::string> shown;
    for (const char* f : {"customerImg_happy", "customerImg_normal", "customerImg_sad"})
        if (customer->child(std::string("body/") + f)->activeSelf()) shown.push_back(f);
    return shown;
}

// Counts plays since the log was last cleared.
int clipsPlayed(const std::string& clip) {
    int n = 0;
    for (const fc::PlayedClip& p : fc::Audio::played())
        if (p.clip == clip) ++n;
    return n;
}

TEST_F(BreakfastCustomers, ASeatedCustomerShowsTheOneFaceOfItsMood) {
    play(16);
    ASSERT_TRUE(untilWaiting(1));
    loadLevels::isStoreOpenInGamePlay = true;
    struct Case {
        float patience;
        const char* face;
    };
    // The pairs sit on the edges of the moods: 60.5 is still happy and 60 normal, 20.5 still
    // normal and 20 sad.
    const Case cases[] = {{100, "customerImg_happy"},    {60.5f, "customerImg_happy"}, {60, "customerImg_normal"},
                          {20.5f, "customerImg_normal"}, {20, "customerImg_sad"},      {3, "customerImg_sad"}};
    for (const Case& c : cases) {
        customer(1).currentTym = c.patience;
        h->step();
        EXPECT_EQ(facesShown(customerAt(1)), std::vector<std::string>{c.face}) << "patience " << c.patience;
    }
    fc::GameObject* body = customerAt(1)->child("body");
    EXPECT_EQ(body->getComponent<fc::SpriteRenderer>()->sortingOrder, -6) << "seated behind the counter";
    EXPECT_FALSE(body->getComponent<fc::Animator>()->enabled());
}

TEST_F(BreakfastCustomers, TheVoiceGreetsComplainsAndSaysGoodbyeOnceEach) {
    play(16);
    // Cleared before the customer arrives, so the counts below start from zero.
    fc::Audio::clearPlayed();
    ASSERT_TRUE(untilWaiting(1));
    EXPECT_EQ(clipsPlayed("customer_arrive"), 1);
    // Just below the edge at 60, where the mood drops; three steps there must give one complaint,
    // not three.
    customer(1).currentTym = 59;
    h->step(3);
    EXPECT_EQ(clipsPlayed("customer_waiting"), 1);
    customer(1).currentTym = 40;
    for (fc::GameObject* e : waitingEntries(1)) serveOrderEntry(e);
    h->step(5);
    EXPECT_EQ(seat(1)->tag(), "customerDone");
    EXPECT_EQ(clipsPlayed("customer_leave"), 1);
    EXPECT_EQ(clipsPlayed("customer_angry"), 0);
    // Further steps must not repeat a clip while the customer is done.
    h->step(30);
    EXPECT_EQ(clipsPlayed("customer_arrive"), 1);
    EXPECT_EQ(clipsPlayed("customer_waiting"), 1);
    EXPECT_EQ(clipsPlayed("customer_leave"), 1);
}

TEST_F(BreakfastCustomers, ADropServesOnlyItsOwnCustomerAndOnlyWhileTheOrderShows) {
    play(16);
    // One coffee order for each of the first two customers, so both wait for the same item and a
    // drop could be mixed up.
    nextOrder({4});
    nextOrder({4});
    ASSERT_TRUE(untilWaiting(1));
    ASSERT_TRUE(untilWaiting(2, 10 * kStepsPerSecond));
    loadLevels::isStoreOpenInGamePlay = true;
    customer(1).currentTym = 50;
    customer(2).currentTym = 85;
    fc::GameObject* second = findWaitingEntry(customerAt(2), "order+coffee", true);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(serveOrderEntry(second));
    // A drop at 85 adds 5, giving 90. The other customer keeps exactly 50, as play is frozen and
    // the bonus is not shared.
    EXPECT_FLOAT_EQ(customer(2).currentTym, 90);
    EXPECT_FLOAT_EQ(customer(1).currentTym, 50);
    EXPECT_NE(findWaitingEntry(customerAt(1), "order+coffee", true), nullptr);
    EXPECT_EQ(findWaitingEntry(customerAt(1), "order+toast", true), nullptr);
    EXPECT_EQ(findWaitingEntry(customerAt(1), "order+coffee", false), nullptr) << "breakfast entries go by tag";

    // Hides the order while its coffee entry is still unserved, so only the hidden order can
    // explain the null result.
    customerAt(1)->child("order")->setActive(false);
    EXPECT_EQ(findWaitingEntry(customerAt(1), "order+coffee", true), nullptr) << "nothing to serve on the way out";
}

}  // namespace
