/*
 * Runs customers of the cupcake bar through waiting, being served, paying and leaving, and checks
 * what each outcome does to the level. In many tests open loads a level and stops its regular
 * customers, so that seatCustomer decides who sits where and wants what; the tutorial tests play
 * level 1 with the tutorial flag stored. CupcakePlayer does the baking and dragging. Results are
 * read from static counters shared by the level, customer and note classes, from prefs, and from
 * the panel and end windows, the latter a step after the level is decided.
 */
#include <functional>
#include <vector>

#include "levels/CupcakeLevelFixture.h"

#include "core/manager.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"

namespace {

class CupcakeCustomers : public CupcakeLevel {
protected:
    // The regular customers are stopped right after the load, so counts such as customerLost
    // depend on the customers that the test seats itself.
    void open(int levelNo) {
        buyEverything();
        play(levelNo);
        stopCustomers();
        pastTargetCard();
    }
    customersCupcake& patience(fc::GameObject* c) { return *c->getComponent<customersCupcake>(); }
    // Until the customer has run out of patience and finished.
    void runOut(fc::GameObject* c) {
        // The half second is far more than 0.3 of patience needs, and also covers the short delay
        // before a level is decided.
        patience(c).currentTym = 0.3f;
        h->advance(0.5);
    }
};

TEST_F(CupcakeCustomers, PatienceLastsTwentySecondsBeforeLevelThirtyAndThirtyFrom) {
    // Each limit is checked half a second to either side: patience is left at 19.5 s and gone at
    // 20.5 s for level 8, and likewise at 29.5 s and 30.5 s for level 31.
    for (auto [levelNo, seconds] : {std::pair{8, 20}, std::pair{31, 30}}) {
        open(levelNo);
        fc::GameObject* c = seatCustomer(1, {"baseGreen", "baseFillGreen"});
        h->advance(seconds - 0.5);
        EXPECT_GT(patience(c).currentTym, 0) << "level " << levelNo;
        h->advance(1);
        EXPECT_LE(patience(c).currentTym, 0) << "level " << levelNo;
    }
}

TEST_F(CupcakeCustomers, ALostCustomerCountsTowardTheLossLimitOnThePanel) {
    open(9);  // kind 3: four lost customers fail the level
    const int lossesBefore = fc::Prefs::getInt("loss_customerCount");
    for (int k = 1; k <= 3; ++k) {
        fc::GameObject* c = seatCustomer(k, {"baseGreen", "baseFillGreen"});
        runOut(c);
        EXPECT_EQ(customersCupcake::customerLost, k);
        EXPECT_EQ(panel("customers_left/currentLoss"), std::to_string(k));
        // Despite its name, this counter is compared with customers who have finished: after k
        // losses it stands at k.
        EXPECT_EQ(dataEntry_cupcake::customersGenerated, k);
        // Nothing was served: the seat frees at once.
        EXPECT_EQ(customer_generatorCupcake::seat(k)->tag(), "empty");
    }
    EXPECT_EQ(fc::Prefs::getInt("loss_customerCount"), lossesBefore + 3);
    EXPECT_FALSE(loadLevelsCupcake::isLevelComplete);
    // The fourth loss reaches the limit. Seat 1 can be used again because its first customer was
    // served nothing and left no note to hold it.
    runOut(seatCustomer(1, {"baseGreen", "baseFillGreen"}));
    EXPECT_TRUE(loadLevelsCupcake::isLevelComplete);
    h->step();
    EXPECT_TRUE(h->active("Window-Failed"));
}

TEST_F(CupcakeCustomers, AHalfServedCustomerPaysForItsCakeAndIsStillLost) {
    open(6);  // kind 6: the first loss fails the level
    fc::GameObject* c = seatCustomer(1, {"baseGreen", "baseFillGreen"}, {"basePink", "baseFillPink"});
    CupcakePlayer player(*h);
    // Each build call adds one layer, so the same list is passed twice, once for the base and once
    // for the filling. This completes the green cake, and the pink one is never served.
    player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
    player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
    player.dragOnto(player.cupcakeInProgress(), c);
    patience(c).currentTym = 0.3f;
    // Stops in the very step that decides the level, with 60 steps as a bound. The level cash is
    // still 0 at that moment; a fixed wait could run on until the note has collected itself and
    // see 15.
    for (int i = 0; i < 60 && !loadLevelsCupcake::isLevelComplete; ++i) h->step();
    EXPECT_EQ(customersCupcake::customerLost, 1);
    EXPECT_EQ(onCashClickCupcake::currentCashAmount, 0);  // decided before its note was on the counter
    h->step();
    EXPECT_TRUE(h->active("Window-Failed"));
    // That note collects itself all the same, so the coins of the cake it was served are not lost.
    h->step(3);
    EXPECT_EQ(onCashClickCupcake::currentCashAmount, 15);
    EXPECT_EQ(customer_generatorCupcake::seat(1)->tag(), "empty");
}

TEST_F(CupcakeCustomers, KindsTwoToFourEndWhenTheQuotaHasFinished) {
    open(4);  // kind 2, 11 customers
    // Puts the count one short of the quota, 10 of 11, with the cash already at the target. The
    // customer below is lost but still counts as finished, which makes 11, and the cash turns the
    // end into a win.
    dataEntry_cupcake::customersGenerated = manager::totalCustomers - 1;
    onCashClickCupcake::currentCashAmount = manager::levelTarget;
    fc::GameObject* c = seatCustomer(1, {"baseGreen", "baseFillGreen"});
    runOut(c);
    EXPECT_EQ(dataEntry_cupcake::customersGenerated, manager::totalCustomers);
    EXPECT_TRUE(loadLevelsCupcake::isLevelComplete);  // 0.2 s after the last one finished
    h->step();
    EXPECT_TRUE(h->active("Window-Completed"));
}

TEST_F(CupcakeCustomers, TheFirstNoteOfTheTutorialEndsItAndLaterNotesDoNot) {
    // The flag is stored before play so that the level opens with the tutorial.
    PrefCodec::storeBool("isTutorial_cupcake", true);
    play(1);
    pastTargetCard();
    h->tap("panel_tut/tut_welcome/ok");
    // Waits for the lesson on tapping a base, for at most 1200 steps. The loop itself reports
    // nothing when the lesson never comes; the check for customer_1 below would have to catch it.
    for (int i = 0; i < 1200 && !h->active("panel_tut/tut_baseTap"); ++i) h->step();
    stopCustomers();
    fc::GameObject* c = customer_generatorCupcake::seat(1) ? h->find("customer_1") : nullptr;
    ASSERT_NE(c, nullptr);
    CupcakePlayer player(*h);
    player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
    player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
    player.dragOnto(player.cupcakeInProgress(), c);
    h->step(3);
    fc::GameObject* note = fc::GameObject::findWithTag("cash");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->name(), "1");
    EXPECT_FLOAT_EQ(note->position().y, 0.8f);
    const int coins = fc::Prefs::getInt("Total_Cash");
    // Raised by hand so that the tap has something to clear: the first note ends the tutorial and
    // lifts the freeze. It is raised again before the second note, and there it has to survive the
    // tap.
    loadLevelsCupcake::isStoreOpenInGamePlay = true;  // a later freeze is not the tutorial's to lift
    player.tap(note);
    EXPECT_FALSE(PrefCodec::loadBool("isTutorial_cupcake"));
    EXPECT_FALSE(loadLevelsCupcake::isStoreOpenInGamePlay);
    EXPECT_EQ(fc::Prefs::getInt("Total_Cash"), coins + 15);
    EXPECT_EQ(customer_generatorCupcake::seat(1)->tag(), "empty");
    EXPECT_EQ(panel("cash_img_current/current_cash"), "15");

    fc::GameObject* d = seatCustomer(2, {"baseGreen", "baseFillGreen"});
    player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
    player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
    player.dragOnto(player.cupcakeInProgress(), d);
    h->step(3);
    loadLevelsCupcake::isStoreOpenInGamePlay = true;
    fc::GameObject* second = fc::GameObject::findWithTag("cash");
    ASSERT_NE(second, nullptr);
    player.tap(second);
    EXPECT_TRUE(loadLevelsCupcake::isStoreOpenInGamePlay);
}

TEST_F(CupcakeCustomers, TheTutorialsCupcakeCannotBeBinned) {
    PrefCodec::storeBool("isTutorial_cupcake", true);
    play(1);
    CupcakePlayer player(*h);
    pastTargetCard();
    h->tap("panel_tut/tut_welcome/ok");
    for (int i = 0; i < 1200 && !h->active("panel_tut/tut_baseTap"); ++i) h->step();
    auto wants = player.waitingRequests();
    ASSERT_EQ(wants.size(), 1u);
    // With 10 in hand, a charge for binning would show as a smaller amount.
    onCashClickCupcake::currentCashAmount = 10;
    // The first pass drags a cake with one layer to the bin and the second pass the same cake with
    // two, so both an unfinished and a finished cake are refused.
    for (int layers = 1; layers <= 2; ++layers) {
        player.build(wants[0].layers);
        fc::GameObject* cake = player.cupcakeInProgress();
        player.dragOnto(cake, h->find("dustBin"));
        h->advance(1);
        ASSERT_EQ(player.cupcakeInProgress(), cake) << "binned with " << layers << " layers";
        EXPECT_TRUE(cake->activeInHierarchy());
        EXPECT_EQ(onCashClickCupcake::currentCashAmount, 10);
    }
    // Play is still held for the lesson, and the lesson goes on.
    EXPECT_TRUE(loadLevelsCupcake::isStoreOpenInGamePlay);
    EXPECT_TRUE(h->active("panel_tut/tut_serveCustomer"));
    // The cake refused by the bin is still good for serving: the customer takes it, the lesson
    // moves on to collecting coins and the hold on play ends.
    player.dragOnto(player.cupcakeInProgress(), wants[0].customer.get());
    EXPECT_TRUE(h->active("panel_tut/tut_collectCoins"));
    EXPECT_FALSE(loadLevelsCupcake::isStoreOpenInGamePlay);
}

TEST_F(CupcakeCustomers, EndlessLevelsSendAnotherWaveWhenOneHasCome) {
    buyEverything();
    // open is not used here, because it would stop the very customers whose waves are counted.
    play(2);  // kind 1, seven customers a wave
    CupcakePlayer player(*h);
    EXPECT_EQ(player.playLevel(300), CupcakePlayer::Result::Won);
    int spawned = 0;
    // Adds 1 for each trace that begins with this text. A total above one wave's seven means that
    // a further wave has started.
    for (const auto& t : h->traces()) spawned += t.rfind("customer spawned", 0) == 0 ? 1 : 0;
    EXPECT_GT(spawned, manager::totalCustomers);
}

}  // namespace

namespace {

TEST_F(CupcakeCustomers, LipsFollowThePatienceOnTheBodyThatShows) {
    open(8);
    fc::GameObject* c = seatCustomer(1, {"baseGreen", "baseFillGreen"});
    // The customer has two bodies, each with lips of its own. Hiding one makes the other's lips
    // the ones to check, and the test later swaps them.
    c->child("customer2")->setActive(false);
    const struct {
        float patience;
        const char* lips;
    } cases[] = {{70, "lips_happy"}, {60, "lips_sad"}, {21, "lips_sad"}, {20, "lips_angry"}};
    // The values sit close around each change of mood: happy turns to sad between 70 and 60, and
    // sad to angry between 21 and 20. Patience also runs down during the step, so the value judged
    // can be slightly below the one set.
    for (const auto& k : cases) {
        patience(c).currentTym = k.patience;
        h->step();
        EXPECT_EQ(c->child("customer/body_face/lips")->getComponent<fc::SpriteRenderer>()->sprite, k.lips)
            << k.patience;
    }
    c->child("customer")->setActive(false);
    c->child("customer2")->setActive(true);
    patience(c).currentTym = 90;
    h->step();
    EXPECT_EQ(c->child("customer2/body_face/lips")->getComponent<fc::SpriteRenderer>()->sprite, "lips_happy");
}

// What the lips were found on is kept between steps: whatever is changed under the customer from outside, the
// lips that child("customer2/body_face/lips") finds show the mood on the next step.
TEST_F(CupcakeCustomers, LipsFollowWhateverReplacesTheirBodyFaceOrPicture) {
    open(8);
    fc::GameObject* c = seatCustomer(1, {"baseGreen", "baseFillGreen"});
    c->child("customer")->setActive(false);
    patience(c).currentTym = 90;
    h->step();
    // Looks the lips up afresh on each call, since the cases below replace objects on that path
    // and a stored pointer would go stale.
    auto lips = [&] { return c->child("customer2/body_face/lips"); };
    // Puts a new object with the same name under the same parent and moves the children across
    // before the old one is destroyed, so they survive it. The loop runs over a copy because
    // setParent changes the list of children being walked.
    auto replace = [](fc::GameObject* old) {
        fc::GameObject* fresh = fc::GameObject::create(old->name(), old->parent());
        for (fc::GameObject* k : std::vector(old->children())) k->setParent(fresh);
        fresh->addComponent<fc::SpriteRenderer>()->sprite = "none";
        fc::GameObject::destroy(old);
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the picture changed", [&] { lips()->getComponent<fc::SpriteRenderer>()->sprite = "none"; }},
        {"the renderer swapped",
         [&] {
             fc::GameObject::destroyComponent(lips()->getComponent<fc::SpriteRenderer>());
             lips()->addComponent<fc::SpriteRenderer>()->sprite = "none";
         }},
        {"the lips swapped", [&] { replace(lips()); }},
        {"the face swapped", [&] { replace(c->child("customer2/body_face")); }},
        {"the body swapped", [&] { replace(c->child("customer2")); }},
        {"the lips renamed, another made",
         [&] {
             // The old lips stay alive under another name with a working renderer. A pointer kept
             // to them would still look valid, yet the mood would be drawn on the wrong object.
             fc::GameObject* face = lips()->parent();
             lips()->setName("old lips");
             fc::GameObject::create("lips", face)->addComponent<fc::SpriteRenderer>()->sprite = "none";
         }},
    };
    float patienceNow = 90;
    for (const auto& k : cases) {
        k.change();
        h->step();  // the change takes effect (a destroy at the end of this step)
        // Switches between 40 and 90 so that each case expects a different picture from the one
        // before: lips_sad first, then lips_happy. The replacements start as "none", so an update
        // that misses them shows as well.
        patienceNow = patienceNow == 90 ? 40 : 90;
        patience(c).currentTym = patienceNow;
        h->step();
        ASSERT_NE(lips(), nullptr) << k.what;
        EXPECT_EQ(lips()->getComponent<fc::SpriteRenderer>()->sprite, patienceNow == 90 ? "lips_happy" : "lips_sad")
            << k.what;
    }
}

TEST_F(CupcakeCustomers, NotesLieOnTheCounterInFrontOfTheirOwnCustomer) {
    open(8);
    // Play is held during the whole test; baking, serving and the appearance of the note work all
    // the same.
    loadLevelsCupcake::isStoreOpenInGamePlay = true;
    for (int k : {1, 3}) {
        fc::GameObject* c = seatCustomer(k, {"baseGreen", "baseFillGreen"});
        CupcakePlayer player(*h);
        player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
        player.build({"baseGreen", "baseFillGreen", "", "", "", ""});
        player.dragOnto(player.cupcakeInProgress(), c);
        h->step(3);
        fc::GameObject* note = nullptr;
        // Matches by name, as a note carries the number of its seat and the one from seat 1 may
        // still be lying there when seat 3 is checked.
        for (fc::GameObject* n : fc::GameObject::findAllWithTag("cash"))
            if (n->name() == std::to_string(k)) note = n;
        ASSERT_NE(note, nullptr);
        EXPECT_FLOAT_EQ(note->position().y, 0.8f);
        // Using two seats shows that x follows the customer; a fixed position could match one seat
        // but not both.
        EXPECT_FLOAT_EQ(note->position().x, c->position().x) << "in front of another customer";
        h->advance(0.2);
    }
}

}  // namespace
