/*
 * Lays plates, puts toast and toppings on them and drags them to customers or the dustbin. A
 * plate's tag is its state: "empty", then "order+toast", then a topping added to the end, and it
 * serves the customer entry whose tag is the same, which then starts with "ordered+". The Plates
 * fixture reads the plate and its slot from generate_breadPlates by number, starting at 1. A slot
 * keeps its "filled" tag after its plate has gone, until the next tap on the generator looks for
 * room.
 */
#include <ostream>

#include "BreakfastBarFixture.h"
#include "RecordingHost.h"
#include "core/manager.h"
#include "customers/onCashClick.h"
#include "levels/loadLevels.h"
#include "services/AchievementIds.h"
#include "stations/dishes/breadPlateFunctionality.h"
#include "stations/dishes/generate_breadPlates.h"

namespace {

class Plates : public BreakfastBar {
protected:
    // Looks the plate up afresh on each call and gives null once it has been served, binned or
    // destroyed. A pointer kept from an earlier call does not show that.
    fc::GameObject* plate(int k) { return generate_breadPlates::omlatePlate(k).get(); }
    fc::GameObject* slot(int k) { return generate_breadPlates::plate(k).get(); }
    // A laid plate that the toaster has filled (the toaster writes the tag, then the picture).
    void toastOn(int k) {
        // Spares the test the nine seconds of toasting. Slot k must hold a plate, because the
        // result of plate(k) is used unchecked.
        plate(k)->setTag("order+toast");
        game->component<fc::SpriteRenderer>(plate(k)->path()).sprite = "plate_toast";
    }
    // One wait serves for the whole batch: 0.3 s outlasts the 0.22 s reveal of the last plate.
    // With n = 0 only the time passes.
    void layPlates(int n) {
        for (int i = 0; i < n; ++i) tap("bread_plateGenerator");
        wait(0.3);
    }
};

struct SlotCase {
    int bought;
    int laid;
    std::vector<int> gone;  // plates served before the tap
    int expected;           // the slot the next plate takes; 0 when refused
};

inline void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << "bought" << c.bought << "_laid" << c.laid << "_gone" << c.gone.size() << "_takes" << c.expected;
}

class PlateSlots : public Plates, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(PlateSlots, ANewPlateTakesTheFirstFreeSlotOnlyIfItIsBought) {
    const SlotCase& c = GetParam();
    fc::Prefs::setInt("breadPlate_Number", c.bought);
    open();
    layPlates(c.laid);
    for (int k : c.gone) fc::GameObject::destroy(plate(k));
    // Lets the destroyed plates drop out of plate(k) before the snapshot below is taken.
    game->step();
    for (int k : c.gone) EXPECT_EQ(slot(k)->tag(), "filled") << "a served plate's slot stays taken until a tap";
    // A slot got a new plate if its pointer is set and differs from this snapshot. With {3, 3,
    // {2}, 2} slots 1 and 3 keep their pointers and only slot 2 goes from null to a plate. Slots
    // count from 1 and the vector from 0, hence k - 1.
    std::vector<fc::GameObject*> before;
    for (int k = 1; k <= 6; ++k) before.push_back(plate(k));
    fc::Audio::clearPlayed();
    tap("bread_plateGenerator");
    for (int k = 1; k <= 6; ++k) {
        bool newPlate = plate(k) && plate(k) != before[k - 1];
        EXPECT_EQ(newPlate, k == c.expected) << "slot " << k;
    }
    // A tap makes one sound or the other: a refusal plays only the invalid sound, a laid plate
    // only the placing sound.
    EXPECT_EQ(timesPlayed("invalidItemTouch"), c.expected == 0 ? 1 : 0);
    EXPECT_EQ(timesPlayed("platePlacing"), c.expected == 0 ? 0 : 1);
}

// {6, 2, {}, 3} takes the next slot in order, {6, 6, {}, 0} finds the counter full, and {0, 0, {},
// 1} shows that the first slot can be used with none bought.
INSTANTIATE_TEST_SUITE_P(Cases, PlateSlots,
                         ::testing::Values(SlotCase{1, 1, {}, 0}, SlotCase{1, 1, {1}, 1}, SlotCase{3, 3, {2}, 2},
                                           SlotCase{2, 2, {}, 0}, SlotCase{6, 6, {}, 0}, SlotCase{6, 2, {}, 3},
                                           SlotCase{0, 0, {}, 1}));

TEST_F(Plates, ANewPlateShowsAfterItsRevealAtItsSlot) {
    fc::Prefs::setInt("breadPlate_Number", 6);
    open();
    layPlates(4);
    tap("bread_plateGenerator");
    fc::GameObject* p5 = plate(5);
    ASSERT_NE(p5, nullptr);
    EXPECT_TRUE(p5->position() == slot(5)->position());
    // The plate is in place at once but not drawn; plate_move5 is shown in its stead until the
    // reveal ends.
    EXPECT_FALSE(p5->getComponent<fc::SpriteRenderer>()->enabled());
    EXPECT_TRUE(game->active("plate_move5"));
    wait(0.22);
    EXPECT_TRUE(p5->getComponent<fc::SpriteRenderer>()->enabled());
    EXPECT_FALSE(game->active("plate_move5"));
    // Its parent is the generator and not the slot, although it stands at the slot's position.
    EXPECT_EQ(p5->parent(), obj("bread_plateGenerator"));
}

TEST_F(Plates, ToppingsTopTheFirstPlainToastOnceAndLeaveEmptyPlatesAlone) {
    fc::Prefs::setInt("breadPlate_Number", 3);
    fc::Prefs::setInt("is_redSas_bought", 1);
    open();
    layPlates(3);
    fc::Audio::clearPlayed();
    // No plate holds toast yet, so the tap changes nothing and makes no sound.
    tap("jam_toping");
    wait(0.5);
    EXPECT_EQ(plate(1)->tag(), "empty");
    EXPECT_TRUE(fc::Audio::played().empty());

    toastOn(1);
    toastOn(2);
    tap("jam_toping");
    // The topping works in two stages. The tag changes right after the tap, while the picture and
    // the collider follow when the jam has landed, here within 0.25 s.
    game->step();
    // Not to be picked up while the jam lands.
    EXPECT_EQ(plate(1)->tag(), "order+toast+jam");
    EXPECT_FALSE(plate(1)->getComponent<fc::BoxCollider2D>()->enabled());
    EXPECT_TRUE(game->active("jam_anim1"));
    EXPECT_EQ(plate(2)->tag(), "order+toast");
    wait(0.25);
    EXPECT_TRUE(plate(1)->getComponent<fc::BoxCollider2D>()->enabled());
    EXPECT_EQ(picture(plate(1)), "plate_toast_jam");
    EXPECT_FALSE(game->active("jam_anim1"));

    // Plate 1 no longer has the plain "order+toast" tag, so the same tap now goes to plate 2 and
    // the empty plate 3 is passed over.
    tap("jam_toping");
    wait(0.3);
    EXPECT_EQ(plate(1)->tag(), "order+toast+jam");
    EXPECT_EQ(plate(2)->tag(), "order+toast+jam");
    EXPECT_EQ(plate(3)->tag(), "empty");
}

TEST_F(Plates, AToastToppedDuringItsFlightKeepsItsTopping) {
    fc::Prefs::setInt("breadPlate_Number", 2);
    fc::Prefs::setInt("is_yellowSas_bought", 1);
    open();
    layPlates(2);
    // Takes plate 1 out of the running, so both the toast and the topping go to plate 2.
    plate(1)->setTag("order+toast+jam");  // already served up
    tap("bread_Generator");
    wait(9.1);
    tap("toaster1");       // flies to plate 2 for 0.31 s
    tap("cheese_toping");  // butter lands on plate 2 after 0.22 s, before the toast does
    // Both have landed by now. The toast comes last and must not reset the tag or the picture to
    // plain toast. The names differ here: cheese_toping adds "butter".
    wait(0.5);
    EXPECT_EQ(plate(2)->tag(), "order+toast+butter");
    EXPECT_EQ(picture(plate(2)), "plate_toast_butter");
    EXPECT_EQ(obj("toaster1")->tag(), "empty");
}

TEST_F(Plates, APlateServedDuringTheFlightLeavesTheToasterFree) {
    open();
    layPlates(1);
    tap("bread_Generator");
    wait(9.1);
    tap("toaster1");
    // The toast loses its target within its 0.31 s flight. The toaster must still return to
    // "empty", or it could take no new slice.
    fc::GameObject::destroy(plate(1));  // binned mid-flight
    wait(0.5);
    EXPECT_EQ(obj("toaster1")->tag(), "empty");
    EXPECT_FALSE(game->active("bread_ready_anim11"));
}

// Patience just before the plate is served and the value expected right after it.
struct Bonus {
    float before;
    float after;
};
inline void PrintTo(const Bonus& b, std::ostream* os) { *os << "patience" << b.before; }

class ServingBonus : public Plates, public ::testing::WithParamInterface<Bonus> {};

TEST_P(ServingBonus, AMatchingPlateServesItsEntryAndRaisesPatience) {
    open();
    layPlates(1);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+toast+butter"});
    toastOn(1);
    // Must follow toastOn(), which writes the plain toast tag. The picture still shows plain
    // toast; serving goes by the tag.
    plate(1)->setTag("order+toast+butter");
    patience(customer) = GetParam().before;
    fc::GameObject* entry = entries(customer)[0];
    loadLevels::isStoreOpenInGamePlay = true;  // patience holds, so only the bonus moves it
    player->dragOnto(plate(1), customer);
    EXPECT_EQ(entry->tag(), "ordered+toast+butter");
    EXPECT_FALSE(entry->activeSelf());
    EXPECT_FLOAT_EQ(patience(customer), GetParam().after);
    EXPECT_EQ(plate(1), nullptr);
    EXPECT_EQ(slot(1)->tag(), "filled");
    // A toast with a topping counts towards the same total as a plain one.
    EXPECT_EQ(game->prefInt("toastServe_customerCount"), 1);
}

// Below 80 a serve adds 20 (79.9 to 99.9, 30 to 50); from 80 on it adds 5 (80 to 85).
INSTANTIATE_TEST_SUITE_P(ByMood, ServingBonus, ::testing::Values(Bonus{79.9f, 99.9f}, Bonus{80, 85}, Bonus{30, 50}));

TEST_F(Plates, AWrongDishIsRefusedWithTheInvalidSoundAndGlidesHome) {
    open();
    layPlates(1);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+toast"});
    toastOn(1);
    // The topping makes it a different dish: tags must be equal, so butter toast does not satisfy
    // an order for plain toast.
    plate(1)->setTag("order+toast+butter");
    float p = patience(customer);
    fc::Audio::clearPlayed();
    player->dragOnto(plate(1), customer);
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    EXPECT_EQ(entries(customer)[0]->tag(), "order+toast");
    // Not an exact comparison, because patience keeps running down during the drag; it only must
    // not rise.
    EXPECT_LE(patience(customer), p);
    wait(0.5);
    ASSERT_NE(plate(1), nullptr);
    EXPECT_TRUE(plate(1)->position() == slot(1)->position());
    EXPECT_TRUE(plate(1)->localScale() == slot(1)->localScale());
}

TEST_F(Plates, AnEmptyPlateNeverServes) {
    open();
    layPlates(1);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+toast"});
    // The plate's tag is still "empty", which equals no entry, so the plate survives and the order
    // stands.
    player->dragOnto(plate(1), customer);
    EXPECT_EQ(entries(customer)[0]->tag(), "order+toast");
    EXPECT_NE(plate(1), nullptr);
}

TEST_F(Plates, ReleasedInEmptySpaceAfterTouchingACustomerItSoundsInvalidAndGoesHome) {
    open();
    layPlates(1);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+coffee"});
    toastOn(1);
    fc::Audio::clearPlayed();
    // Passes over the customer, who wants coffee, and lets go at a point away from any target.
    // That earlier touch must give exactly one invalid sound.
    player->dragAlong(plate(1), {TestPlayer::fingerFor(plate(1), customer), {3.0f, -0.5f}});
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    wait(0.5);
    EXPECT_TRUE(plate(1)->position() == slot(1)->position());
}

// The customer ran out of patience while the plate was held over it: nothing to serve, so it goes home.
TEST_F(Plates, APlateHeldOverACustomerWhoWalksOffGoesHome) {
    open();
    layPlates(1);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+toast"});
    toastOn(1);
    fc::GameObject* held = plate(1);
    // Leaves the pointer down, so the plate still touches the customer when patience runs out.
    holdOver(held, customer);
    patience(customer) = 0;
    // Waits until the order is hidden, so the release comes after the customer has given up and
    // not before.
    ASSERT_TRUE(waitUntil([&] { return !customer->child("order")->activeInHierarchy(); }, 2));
    fc::GameObject* entry = entries(customer)[0];
    letGo();
    EXPECT_EQ(entry->tag(), "order+toast");
    wait(0.5);
    ASSERT_EQ(plate(1), held) << "the plate is kept, not thrown away";
    EXPECT_TRUE(held->position() == slot(1)->position());
}

TEST_F(Plates, TheBonusGoesToTheCustomerWhoseEntryIsServedNotTheLastOneTouched) {
    open(5);  // two seats
    layPlates(1);
    std::vector<fc::GameObject*> seated = seatedCustomers(2);
    ASSERT_EQ(seated.size(), 2u);
    fc::GameObject* a = seated[0];
    fc::GameObject* b = seated[1];
    orderOnly(a, {"order+toast"});
    orderOnly(b, {"order+coffee"});
    toastOn(1);
    patience(a) = 40;
    patience(b) = 40;
    // The plate touches both at once, b last: its target stays a's entry.
    auto& dish = game->component<breadPlateFunctionality>(plate(1)->path());
    // Calls the contact handlers directly, because a drag would not fix the order of the two
    // touches. Customer a must come first and b last for the test to mean anything.
    dish.onContactStay(*a->getComponent<fc::BoxCollider2D>());
    dish.onContactStay(*b->getComponent<fc::BoxCollider2D>());
    dish.onPointerUp();
    // 40 + 20 = 60 for the customer served; the other keeps 40.
    EXPECT_FLOAT_EQ(patience(a), 60);
    EXPECT_FLOAT_EQ(patience(b), 40);
    EXPECT_EQ(entries(a)[0]->tag(), "ordered+toast");
}

TEST_F(Plates, BinningAPlateChargesEightAndNobodyTouchedOnTheWayGainsPatience) {
    open();
    onCashClick::currentCashAmount = 40;
    layPlates(1);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+toast"});
    toastOn(1);
    patience(customer) = 50;
    fc::Audio::clearPlayed();
    player->dragAlong(plate(1),
                      {TestPlayer::fingerFor(plate(1), customer), TestPlayer::fingerFor(plate(1), obj("dustBin"))});
    EXPECT_EQ(plate(1), nullptr);
    EXPECT_EQ(chargeLabel(), "8");
    // At 50 a serve would have added 20, so a bonus given by mistake would show here.
    EXPECT_LE(patience(customer), 50);
    EXPECT_EQ(entries(customer)[0]->tag(), "order+toast");
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 0);
    EXPECT_EQ(picture(obj("dustBin")), "dustbin_close");
    // The label has shown the 8 since the release. The cash, 40 - 8 = 32, is compared only after
    // this wait, as is the running total in dustbin_charges.
    wait(0.7);
    EXPECT_EQ(onCashClick::currentCashAmount, 32);
    EXPECT_EQ(game->prefInt("dustbin_charges"), 8);
}

TEST_F(Plates, EmptyPlatesAreChargedToo) {
    open();
    onCashClick::currentCashAmount = 40;
    layPlates(1);
    // Nothing was put on this plate, yet it costs the same 8 as one with toast.
    player->dragOnto(plate(1), obj("dustBin"));
    EXPECT_EQ(plate(1), nullptr);
    EXPECT_EQ(chargeLabel(), "8");
}

TEST_F(Plates, TheFiftiethToastServedStepsTheToastAchievementAndStartsCountingAgain) {
    // Declared first, so the recording host is in place before the level opens and stays until the
    // test ends.
    RecordingHost::Installed host;
    // The next toast makes 50: the achievement is stepped by one and the count goes back to 0.
    fc::Prefs::setInt("toastServe_customerCount", 49);
    open();
    layPlates(1);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+toast"});
    toastOn(1);
    player->dragOnto(plate(1), customer);
    EXPECT_EQ(game->prefInt("toastServe_customerCount"), 0);
    EXPECT_EQ(host->count(std::string("CallUnlockIncrementalAchievements ") + AchievementIds::toastsServed + " 1"), 1);
}

}  // namespace
