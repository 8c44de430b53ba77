/*
 * Taps the drink machines of a running breakfast bar, steps time until a cup is ready, then drags
 * it to a customer or the dustbin and checks tags, pictures, patience and cash. The Drinks fixture
 * finds a cup as the machine's child that carries the drinks component, and the two parameterized
 * suites build on it. Machine counts and timers travel through fc::Prefs, while the store flag and
 * the cash are statics the tests write directly. Order matters: machine counts are set before
 * open(), making times after it, and a cup must be ready before it can be dragged.
 */
#include <map>
#include <ostream>

#include "BreakfastBarFixture.h"
#include "RecordingHost.h"
#include "customers/onCashClick.h"
#include "levels/loadLevels.h"
#include "services/AchievementIds.h"
#include "stations/drinks/coffee_tea_generate.h"
#include "stations/drinks/drinks.h"

namespace {

class Drinks : public BreakfastBar {
protected:
    // The keys do not match the machines by name: HoneyTea counts the tea places, LemonTea the
    // coffee places and DrinkMachine the beer place. With 3, 2 and 1 the highest-numbered place of
    // each kind in MachineCounts pours. Call it before open().
    void buyDrinkMachines() {
        fc::Prefs::setInt("HoneyTeaMachine_quantity", 3);
        fc::Prefs::setInt("LemonTeaMachine_quantity", 2);
        fc::Prefs::setInt("DrinkMachine_quantity", 1);
    }
    // The cup standing at a machine, if any.
    fc::GameObject* cupAt(const std::string& machine) {
        // Found by component and not by name or position, because a machine has other children
        // too, such as tea_anim. With no cup standing the result is null, which several tests use
        // as their check.
        for (fc::GameObject* c : obj(machine)->children())
            if (c->getComponent<drinks>()) return c;
        return nullptr;
    }
    // Writes one time for the three kinds of drink. A cup needs longer than t: at 8 the tea takes
    // 9 s, so even at 0 the tests wait for ready().
    void makingTimes(int t) {
        for (const char* k : {"tea_timer", "coffee_timer", "beer_timer"}) fc::Prefs::setInt(k, t);
    }
    // Accepts null, so it can be polled in waitUntil or called straight on cupAt().
    static bool ready(fc::GameObject* cup) { return cup && cup->getComponent<drinks>()->isDrinkReady; }
};

// One machine, the pref that counts its kind, the value to store there, and whether a tap should
// then yield a cup.
struct CountCase {
    const char* machine;
    const char* key;
    int count;
    bool makes;
};
// GoogleTest finds this overload by argument type and uses it to print the parameter in test
// listings and failures.
inline void PrintTo(const CountCase& c, std::ostream* os) { *os << c.machine << "_count" << c.count; }

class MachineCounts : public Drinks, public ::testing::WithParamInterface<CountCase> {};

TEST_P(MachineCounts, AMachinePoursOnlyWhenEnoughOfItsKindAreBought) {
    const CountCase& c = GetParam();
    fc::Prefs::setInt(c.key, c.count);
    open();
    obj(c.machine)->setActive(true);  // shown whatever the count, so the tap's own test decides
    tap(c.machine);
    EXPECT_EQ(cupAt(c.machine) != nullptr, c.makes);
    EXPECT_EQ(obj(c.machine)->tag(), c.makes ? "filled" : "empty");
}

// The cases sit on both sides of each limit: tea_place3 refuses at 2 and pours at 3. The first tea
// and coffee places pour even at 0, but beer_place1 needs a count of 1.
INSTANTIATE_TEST_SUITE_P(Cases, MachineCounts,
                         ::testing::Values(CountCase{"tea_place1", "HoneyTeaMachine_quantity", 0, true},
                                           CountCase{"tea_place2", "HoneyTeaMachine_quantity", 1, false},
                                           CountCase{"tea_place2", "HoneyTeaMachine_quantity", 2, true},
                                           CountCase{"tea_place3", "HoneyTeaMachine_quantity", 2, false},
                                           CountCase{"tea_place3", "HoneyTeaMachine_quantity", 3, true},
                                           CountCase{"coffee_place1", "LemonTeaMachine_quantity", 0, true},
                                           CountCase{"coffee_place2", "LemonTeaMachine_quantity", 1, false},
                                           CountCase{"coffee_place2", "LemonTeaMachine_quantity", 2, true},
                                           CountCase{"beer_place1", "DrinkMachine_quantity", 0, false},
                                           CountCase{"beer_place1", "DrinkMachine_quantity", 1, true}));

TEST_F(Drinks, ACupIsMadeAtItsPlaceWhateverTagTheSceneGaveTheMachineAndOnlyOnceWhileItStands) {
    open();
    // A machine that has poured carries this tag, so a tap that trusted it would refuse here and
    // leave cupAt() null.
    obj("tea_place1")->setTag("filled");
    tap("tea_place1");
    fc::GameObject* cup = cupAt("tea_place1");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->name(), "tea");
    EXPECT_EQ(cup->tag(), "order+drink");
    EXPECT_TRUE(cup->position() == obj("drinks_places/tea1")->position());
    EXPECT_TRUE(game->active("tea_place1/tea_anim"));
    tap("tea_place1");
    // Counts the cups, since cupAt() returns the first match and would hide a second one.
    int cups = 0;
    for (fc::GameObject* c : obj("tea_place1")->children()) cups += c->getComponent<drinks>() ? 1 : 0;
    EXPECT_EQ(cups, 1);
}

TEST_F(Drinks, WithTheMakingTimeAtEightTeaAndCoffeeAreReadyNineSecondsAfterTheyBeginAndTheColdDrinkHalfASecondLater) {
    buyDrinkMachines();
    open();
    makingTimes(8);
    // Keyed by machine, because each tap is made in turn and so has its own starting step.
    std::map<std::string, int64_t> begun, readyAt;
    for (const char* m : {"tea_place1", "coffee_place1", "beer_place1"}) {
        begun[m] = game->engine().stepCount() + 1;  // the cup begins in the step of the press
        tap(m);
    }
    // Polls until the three cups have been seen ready. The count() test keeps the first step at
    // which each was ready, as later polls find it ready again. The 12 s limit leaves room above
    // the slowest, 9.5 s.
    waitUntil(
        [&] {
            for (const char* m : {"tea_place1", "coffee_place1", "beer_place1"})
                if (!readyAt.count(m) && ready(cupAt(m))) readyAt[m] = game->engine().stepCount();
            return readyAt.size() == 3;
        },
        12);
    // Sixty steps make a second, so 9 s is 540 steps and the cold drink's 9.5 s is 570. The
    // comparison is exact: one step early or late fails.
    EXPECT_EQ(readyAt["tea_place1"] - begun["tea_place1"], 9 * 60);
    EXPECT_EQ(readyAt["coffee_place1"] - begun["coffee_place1"], 9 * 60);
    EXPECT_EQ(readyAt["beer_place1"] - begun["beer_place1"], 9 * 60 + 30);
    EXPECT_EQ(picture(cupAt("tea_place1")), "tea_ready");
    EXPECT_EQ(picture(cupAt("beer_place1")), "colddrink_ready");
    EXPECT_FALSE(game->active("tea_place1/tea_anim"));
    EXPECT_FALSE(game->active("beer_place1/beer_anim"));
    EXPECT_FALSE(game->active("tea/filling_anim"));
}

TEST_F(Drinks, AFreezeDelaysTeaAndCoffeeByItsTicksButNotTheColdDrink) {
    buyDrinkMachines();
    open();
    makingTimes(4);
    tap("tea_place1");
    tap("coffee_place1");
    tap("beer_place1");
    // Game time goes on while this flag is set; it is the tea and coffee making that stands still.
    loadLevels::isStoreOpenInGamePlay = true;
    wait(3);
    loadLevels::isStoreOpenInGamePlay = false;
    wait(2.6);  // 5.5 s after the beer: the beer is ready, the others would have been too
    EXPECT_TRUE(ready(cupAt("beer_place1")));
    EXPECT_FALSE(ready(cupAt("tea_place1")));
    EXPECT_FALSE(ready(cupAt("coffee_place1")));
    // Now 8.6 s have passed since the wait began, 3 of them frozen. The 5.6 s left cover the 5 s
    // that tea and coffee need at a making time of 4.
    wait(3);
    EXPECT_TRUE(ready(cupAt("tea_place1")));
    EXPECT_TRUE(ready(cupAt("coffee_place1")));
}

TEST_F(Drinks, PouringDropsFallWhileAMachinePoursAndVanishSoon) {
    open();
    makingTimes(3);
    tap("tea_place1");
    fc::GameObject* spout = fc::GameObject::find("tea_place1/tea_anim");
    ASSERT_NE(spout, nullptr);
    // Long enough for a drop to exist and to have fallen measurably, short enough that it has not
    // vanished yet.
    wait(0.2);
    fc::GameObject* drop = fc::GameObject::find("tea_particle");
    ASSERT_NE(drop, nullptr);
    // Made at the spout, it is on its way down to the cup.
    EXPECT_LT(drop->position().y, spout->position().y - 0.02f);
    EXPECT_NEAR(drop->position().x, spout->position().x, 1e-4);
    wait(4);  // ready: the pour child is hidden
    // Drops already in the air when the pouring stopped get this half second to disappear.
    wait(0.5);
    EXPECT_EQ(fc::GameObject::find("tea_particle"), nullptr);
}

// A machine, the order tag its cup should satisfy, and whether serving it moves drink_serveCount.
// Tea does not count; coffee and beer do.
struct DrinkServe {
    const char* machine;
    const char* tag;
    bool counted;  // towards the drinks-served achievement
};
inline void PrintTo(const DrinkServe& d, std::ostream* os) { *os << d.tag; }

class ServingDrinks : public Drinks, public ::testing::WithParamInterface<DrinkServe> {};

TEST_P(ServingDrinks, AReadyCupServesItsEntryAndRaisesThatCustomersPatience) {
    RecordingHost::Installed host;
    buyDrinkMachines();
    // One short of fifty: a counted serve brings the total to 50, which reports the achievement
    // once and resets the count to 0. An uncounted tea leaves 49 and reports nothing.
    fc::Prefs::setInt("drink_serveCount", 49);
    open();
    makingTimes(0);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {GetParam().tag});
    tap(GetParam().machine);
    fc::GameObject* cup = cupAt(GetParam().machine);
    ASSERT_TRUE(waitUntil([&] { return ready(cup); }, 3));
    // Just under the limit of 80, so the large bonus applies: 79 + 20 = 99. From 80 upwards a
    // serve adds 5, as the next test shows.
    patience(customer) = 79;
    // Holds patience still, so the exact comparison below sees the bonus alone. Set only after the
    // cup is ready, because the same flag would stop tea and coffee from being made.
    loadLevels::isStoreOpenInGamePlay = true;
    player->dragOnto(cup, customer);
    fc::GameObject* entry = entries(customer)[0];
    // substr(6) drops "order+", so "order+coffee" is expected to have become "ordered+coffee".
    EXPECT_EQ(entry->tag(), "ordered+" + std::string(GetParam().tag).substr(6));
    EXPECT_FALSE(entry->activeSelf());
    EXPECT_FLOAT_EQ(patience(customer), 99);
    EXPECT_EQ(game->prefInt("drink_serveCount"), GetParam().counted ? 0 : 49);
    EXPECT_EQ(host->count(std::string("CallUnlockIncrementalAchievements ") + AchievementIds::drinksServed + " 1"),
              GetParam().counted ? 1 : 0);
    // Gone half a second after the release; the machine is then free for the next cup.
    tap(GetParam().machine);
    // The served cup still stands at the machine for now, so this tap must not add another: the
    // pointer is unchanged.
    EXPECT_EQ(cupAt(GetParam().machine), cup);
    wait(0.5);
    EXPECT_EQ(cupAt(GetParam().machine), nullptr);
    tap(GetParam().machine);
    EXPECT_NE(cupAt(GetParam().machine), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ServingDrinks,
                         ::testing::Values(DrinkServe{"tea_place1", "order+drink", false},
                                           DrinkServe{"coffee_place1", "order+coffee", true},
                                           DrinkServe{"beer_place1", "order+beer", true}));

TEST_F(Drinks, AContentCustomerGainsFive) {
    open();
    makingTimes(0);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+drink"});
    tap("tea_place1");
    fc::GameObject* cup = cupAt("tea_place1");
    ASSERT_TRUE(waitUntil([&] { return ready(cup); }, 3));
    // The lowest patience that counts as content: 80 gains 5, where 79 would gain 20.
    patience(customer) = 80;
    loadLevels::isStoreOpenInGamePlay = true;
    player->dragOnto(cup, customer);
    EXPECT_FLOAT_EQ(patience(customer), 85);
}

TEST_F(Drinks, AGoodCupOnTheDustbinIsChargedFiveEvenAfterBrushingPastACustomer) {
    open();
    onCashClick::currentCashAmount = 20;
    makingTimes(0);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    // The customer wants coffee, so the tea finds no entry to serve while it is dragged across.
    orderOnly(customer, {"order+coffee"});
    tap("tea_place1");
    fc::GameObject* cup = cupAt("tea_place1");
    ASSERT_TRUE(waitUntil([&] { return ready(cup); }, 3));
    float p = patience(customer);
    fc::Audio::clearPlayed();
    // One drag with two stops, customer first and dustbin last. The release point decides: the cup
    // is binned, and the earlier touch neither sounds invalid nor raises patience.
    player->dragAlong(cup, {TestPlayer::fingerFor(cup, customer), TestPlayer::fingerFor(cup, obj("dustBin"))});
    EXPECT_EQ(chargeLabel(), "5");
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 0);
    EXPECT_LE(patience(customer), p);
    EXPECT_FALSE(cup->activeSelf());
    // The label shows the charge at once, but the cash falls later: 20 - 5 = 15 is checked after
    // 0.7 s.
    wait(0.7);
    EXPECT_EQ(onCashClick::currentCashAmount, 15);
}

TEST_F(Drinks, ATeaLeftStandingSpoilsAndThenOnlyTheDustbinTakesIt) {
    open();
    onCashClick::currentCashAmount = 20;
    makingTimes(0);
    fc::Prefs::setInt("tea_destroyTimer", 2);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    // The order matches a good tea, so the refusal below can only come from the cup's "waste" tag.
    orderOnly(customer, {"order+drink"});
    tap("tea_place1");
    fc::GameObject* cup = cupAt("tea_place1");
    ASSERT_TRUE(waitUntil([&] { return cup->tag() == "waste"; }, 6));
    EXPECT_EQ(picture(cup), "tea_spoilt");
    EXPECT_GE(timesPlayed("foodBurn"), 1);
    // Taken before the drag, to compare with where the refused cup ends up.
    fc::Vec3 home = cup->position();

    fc::Audio::clearPlayed();
    player->dragOnto(cup, customer);
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    EXPECT_EQ(entries(customer)[0]->tag(), "order+drink");
    wait(1.5);
    EXPECT_TRUE(cup->position() == home);

    player->dragOnto(cup, obj("dustBin"));
    EXPECT_EQ(chargeLabel(), "5");
    wait(0.7);
    EXPECT_EQ(cupAt("tea_place1"), nullptr);
    EXPECT_EQ(onCashClick::currentCashAmount, 15);
}

TEST_F(Drinks, ACupIsPickedUpOnlyWhenReadyAndGrowsOnlyIfHeld) {
    open();
    makingTimes(5);
    tap("tea_place1");
    fc::GameObject* cup = cupAt("tea_place1");
    fc::Vec3 home = cup->position();
    player->dragTo(cup, {3, 0});
    EXPECT_TRUE(cup->position() == home);  // still making: not draggable

    // Shortens the time of the cup already being made: it must be ready within 3 s, though it
    // began with a setting of 5.
    makingTimes(0);
    ASSERT_TRUE(waitUntil([&] { return ready(cup); }, 3));
    fc::Vec3 scale = cup->localScale();
    tap(cup->path());  // let go within 0.3 s
    EXPECT_TRUE(cup->localScale() == scale);
    game->press(cup->path());
    // Just past the 0.3 s hold limit, so the cup has grown; the release must restore its scale at
    // once.
    wait(0.35);
    EXPECT_FLOAT_EQ(cup->localScale().x, 3);
    game->release();
    EXPECT_TRUE(cup->localScale() == scale);
}

}  // namespace
