#include <cmath>
#include <ostream>

#include "BreakfastBarFixture.h"
#include "core/veltramor_engine.h"
#include "customers/onCashClick.h"
#include "levels/loadLevels.h"
#include "platform/engine/Device.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "stations/drinks/drink_new.h"
#include "stations/drinks/drinks.h"

namespace {

// The per-drink rules of the cups beyond making and serving: spoiling under a freeze, the pour child each cup
// stops, the drops, the pouring sound and the dustbin's lid.
class DrinkCups : public BreakfastBar {
protected:
    DrinkCups() {
        fc::Prefs::setInt("HoneyTeaMachine_quantity", 3);
        fc::Prefs::setInt("LemonTeaMachine_quantity", 2);
        fc::Prefs::setInt("DrinkMachine_quantity", 1);
    }
    ~DrinkCups() override {
        veltramor_engine::isSound = true;
        veltramor_engine::isVibration = true;
    }
    fc::GameObject* cupAt(const std::string& machine) {
        for (fc::GameObject* c : obj(machine)->children())
            if (c->getComponent<drinks>()) return c;
        return nullptr;
    }
    static bool ready(fc::GameObject* cup) { return cup && cup->getComponent<drinks>()->isDrinkReady; }
    void times(int making, int spoil) {
        for (const char* k : {"tea_timer", "coffee_timer", "beer_timer"}) fc::Prefs::setInt(k, making);
        for (const char* k : {"tea_destroyTimer", "coffee_destroyTimer", "beer_destroyTimer"})
            fc::Prefs::setInt(k, spoil);
    }
    // A ready cup made at `machine`, nothing else on the counter.
    fc::GameObject* readyCup(const std::string& machine) {
        tap(machine);
        fc::GameObject* cup = cupAt(machine);
        EXPECT_TRUE(waitUntil([&] { return ready(cup); }, 3)) << machine;
        return cup;
    }
    // Holds the cup over the world point (the finger below it), without letting go.
};

struct SpoilCase {
    const char* machine;
    const char* spoilt;
    bool heldByFreeze;
};
inline void PrintTo(const SpoilCase& c, std::ostream* os) { *os << c.machine; }

class SpoilUnderFreeze : public DrinkCups, public ::testing::WithParamInterface<SpoilCase> {};

// Ready cups spoil D + 1 s later; a freeze of the game holds only the coffee's count.
TEST_P(SpoilUnderFreeze, AReadyCupSpoilsAfterItsCountAndOnlyCoffeeWaitsOutAFreeze) {
    const SpoilCase& c = GetParam();
    open();
    times(0, 3);
    fc::GameObject* cup = readyCup(c.machine);
    ASSERT_NE(cup, nullptr);
    loadLevels::isStoreOpenInGamePlay = true;
    wait(4.1);
    EXPECT_EQ(cup->tag() == "waste", !c.heldByFreeze);
    loadLevels::isStoreOpenInGamePlay = false;
    wait(4.1);
    EXPECT_EQ(cup->tag(), "waste");
    EXPECT_EQ(picture(cup), c.spoilt);
    EXPECT_TRUE(ready(cup));  // still draggable, for the dustbin
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpoilUnderFreeze,
                         ::testing::Values(SpoilCase{"tea_place1", "tea_spoilt", false},
                                           SpoilCase{"coffee_place1", "coffee_spoilt", true},
                                           SpoilCase{"beer_place1", "colddrink_spoilt", false}));

struct PourCase {
    const char* machine;
    const char* pour;
    const char* drop;
    const char* dropPicture;
    float life;
};
inline void PrintTo(const PourCase& c, std::ostream* os) { *os << c.machine; }

class Pouring : public DrinkCups, public ::testing::WithParamInterface<PourCase> {};

TEST_P(Pouring, EachMachineDropsItsOwnDropsUntilItsOwnCupIsReady) {
    const PourCase& c = GetParam();
    open();
    for (const char* m : {"tea_place2", "tea_place3", "coffee_place2"}) obj(m)->setActive(true);
    times(3, 50);
    tap(c.machine);
    fc::GameObject* pour = obj(std::string(c.machine) + "/" + c.pour);
    ASSERT_TRUE(pour->activeInHierarchy());
    fc::GameObject* drop = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (drop = fc::GameObject::find(c.drop)) != nullptr; }, 0.1));
    EXPECT_EQ(drop->parent(), nullptr);
    EXPECT_NEAR(drop->position().x, pour->position().x, 1e-4);
    EXPECT_NEAR(drop->position().y, pour->position().y, 1e-4);
    EXPECT_EQ(drop->position().z, 0);
    EXPECT_EQ(picture(drop), c.dropPicture);
    fc::Ref<fc::GameObject> first = drop->ref();
    int steps = 0;
    while (first && steps < 120) {
        game->step();
        ++steps;
    }
    // Destroyed from its first frame on, after its own lifetime.
    EXPECT_NEAR(steps, std::lround(c.life * 60) + 1, 2);

    fc::GameObject* cup = cupAt(c.machine);
    ASSERT_TRUE(waitUntil([&] { return ready(cup); }, 5));
    EXPECT_FALSE(pour->activeInHierarchy());  // the cup found its own machine by its place
    wait(0.5);
    EXPECT_EQ(fc::GameObject::find(c.drop), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, Pouring,
    ::testing::Values(PourCase{"tea_place1", "tea_anim", "tea_particle", "drop", 0.4f},
                      PourCase{"tea_place2", "tea_anim", "tea_particle", "drop", 0.4f},
                      PourCase{"tea_place3", "tea_anim", "tea_particle", "drop", 0.4f},
                      PourCase{"coffee_place1", "coffeeFalling", "coffee_particle", "drop_coffee", 0.45f},
                      PourCase{"coffee_place2", "coffeeFalling", "coffee_particle", "drop_coffee", 0.45f},
                      PourCase{"beer_place1", "beer_anim", "beer_particle", "drop", 0.28f}));

TEST_F(DrinkCups, TheCupPoursWithSoundUntilReadyAndIsSilentWhenSoundIsOff) {
    fc::AudioClips::setLength("pour_coffee", 60);
    open();
    times(2, 50);
    tap("coffee_place1");
    fc::GameObject* cup = cupAt("coffee_place1");
    auto* sound = cup->getComponent<fc::AudioSource>();
    game->step();
    EXPECT_TRUE(sound->isPlaying());
    ASSERT_TRUE(waitUntil([&] { return ready(cup); }, 4));
    EXPECT_FALSE(sound->isPlaying());
    player->dragOnto(cup, obj("dustBin"));
    wait(0.6);

    veltramor_engine::isSound = false;
    tap("coffee_place1");
    cup = cupAt("coffee_place1");
    ASSERT_NE(cup, nullptr);
    game->step();
    EXPECT_FALSE(cup->getComponent<fc::AudioSource>()->isPlaying());
}

TEST_F(DrinkCups, TheEndOfTheLevelSilencesAPouringCup) {
    fc::AudioClips::setLength("pour_tea", 60);
    open();
    times(20, 50);
    tap("tea_place1");
    auto* sound = cupAt("tea_place1")->getComponent<fc::AudioSource>();
    game->step();
    ASSERT_TRUE(sound->isPlaying());
    loadLevels::isLevelComplete = true;
    game->step();
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(DrinkCups, TheDustbinLidOpensUnderACupAndClosesWhenItMovesOn) {
    open();
    times(0, 50);
    fc::GameObject* cup = readyCup("beer_place1");
    holdOver(cup, obj("dustBin"));
    EXPECT_EQ(picture(obj("dustBin")), "dustbin_open");
    fc::Vec3 away = fc::Camera::worldToScreen({4, 0.5f});
    fc::Input::moveTo(away.x, away.y);
    game->step(2);
    EXPECT_EQ(picture(obj("dustBin")), "dustbin_close");
    letGo();
    EXPECT_TRUE(cup->activeSelf());  // nothing under it: home it goes
}

TEST_F(DrinkCups, AWrongDropVibratesOnlyWhenVibrationIsOn) {
    open();
    times(0, 50);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+toast"});
    loadLevels::isStoreOpenInGamePlay = true;
    fc::GameObject* cup = readyCup("tea_place1");
    int before = fc::Device::vibrations();
    player->dragOnto(cup, customer);
    EXPECT_EQ(fc::Device::vibrations(), before + 1);
    wait(1.5);
    veltramor_engine::isVibration = false;
    fc::Audio::clearPlayed();
    player->dragOnto(cup, customer);
    EXPECT_EQ(fc::Device::vibrations(), before + 1);
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
}

TEST_F(DrinkCups, ACupPickedUpAgainWhileGlidingHomeFollowsTheFinger) {
    open();
    times(0, 50);
    fc::GameObject* cup = readyCup("tea_place1");
    fc::Vec3 home = cup->position();
    player->dragTo(cup, {-2, 0.5f});  // let go over nothing
    ASSERT_FALSE(cup->position() == home);
    holdOver(cup, obj("dustBin"));
    wait(0.5);
    EXPECT_GT(std::fabs(cup->position().x - home.x), 0.5f);
    letGo();
    EXPECT_FALSE(cup->activeSelf());
}

// Touching two customers at once, the cup serves the entry it found; the bonus goes to that entry's customer,
// not to whoever was touched last.
TEST_F(DrinkCups, TheServingBonusGoesToTheCustomerWhoseEntryTheCupServes) {
    open(5);
    times(0, 50);
    std::vector<fc::GameObject*> seated = seatedCustomers(2);
    ASSERT_EQ(seated.size(), 2u);
    fc::GameObject* owner = seated[0];
    fc::GameObject* passedBy = seated[1];
    orderOnly(owner, {"order+coffee"});
    orderOnly(passedBy, {"order+toast"});
    loadLevels::isStoreOpenInGamePlay = true;
    fc::GameObject* cup = readyCup("coffee_place1");
    patience(owner) = 79;
    patience(passedBy) = 30;
    auto* item = cup->getComponent<drinks>();
    item->onContactStay(*owner->getComponent<fc::BoxCollider2D>());
    item->onContactStay(*passedBy->getComponent<fc::BoxCollider2D>());
    item->onPointerUp();
    EXPECT_EQ(entries(owner)[0]->tag(), "ordered+coffee");
    EXPECT_FLOAT_EQ(patience(owner), 99);
    EXPECT_FLOAT_EQ(patience(passedBy), 30);
}

// The entry under the cup was served by someone else before the cup was let go: the cup is not thrown away.
TEST_F(DrinkCups, ACupWhoseEntryWasServedMeanwhileGoesHome) {
    open();
    times(0, 50);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+drink"});
    loadLevels::isStoreOpenInGamePlay = true;
    fc::GameObject* cup = readyCup("tea_place1");
    fc::Vec3 home = cup->position();
    holdOver(cup, customer);
    for (fc::GameObject* e : entries(customer)) {
        e->setTag("ordered+drink");
        e->setActive(false);
    }
    letGo();
    EXPECT_TRUE(cup->activeSelf());
    wait(1.5);
    EXPECT_TRUE(cup->position() == home);
    EXPECT_EQ(cupAt("tea_place1"), cup);
}

// A coffee that spoils during the tea lesson (play is not yet frozen) cannot be binned until the lesson ends.
TEST_F(DrinkCups, DuringTheTeaLessonASpoiltCupOnTheDustbinGoesHomeUncharged) {
    fc::Prefs::setInt("isCoffeeTutorial", 1);
    open(2);
    times(0, 1);
    onCashClick::currentCashAmount = 20;
    fc::GameObject* cup = readyCup("coffee_place1");
    ASSERT_TRUE(waitUntil([&] { return cup->tag() == "waste"; }, 3));
    fc::Vec3 home = cup->position();
    player->dragOnto(cup, obj("dustBin"));
    EXPECT_TRUE(cup->activeSelf());
    wait(1.5);
    EXPECT_TRUE(cup->position() == home);
    EXPECT_EQ(onCashClick::currentCashAmount, 20);
}

}  // namespace

namespace {

// The customer under the cup runs out of patience and walks off before the cup is let go: nothing is served
// to a customer who has left, and the cup stays on the counter.
TEST_F(DrinkCups, ACupHeldOverACustomerWhoWalksOffGoesHome) {
    open();
    times(0, 50);
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    orderOnly(customer, {"order+drink"});
    fc::GameObject* cup = readyCup("tea_place1");
    holdOver(cup, customer);
    patience(customer) = 0;
    ASSERT_TRUE(waitUntil([&] { return !customer->child("order")->activeInHierarchy(); }, 2));
    fc::GameObject* entry = entries(customer)[0];
    letGo();
    EXPECT_EQ(entry->tag(), "order+drink");
    EXPECT_TRUE(cup->activeSelf());
    wait(1.5);
    EXPECT_EQ(cupAt("tea_place1"), cup);
}

}  // namespace

namespace {

// The spare juice too: the entry it was over went away before the release, so it goes home, not to waste.
TEST_F(DrinkCups, AJuiceWhoseEntryWentAwayBeforeTheReleaseGoesHome) {
    open();
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    fc::GameObject* entry = fc::GameObject::create("juice_entry", customer->child("order"));
    entry->setTag("newcoffee");
    fc::GameObject* juice = fc::Resources::instantiate("breakFast_special/juice", fc::Vec3{3, -2.2f});
    wait(6.1);
    auto* item = juice->getComponent<drink_new>();
    item->onContactStay(*customer->getComponent<fc::BoxCollider2D>());
    ASSERT_TRUE(item->serve.isCollide);
    entry->setActive(false);
    item->onPointerUp();
    EXPECT_EQ(entry->tag(), "newcoffee");
    EXPECT_TRUE(juice->activeSelf());
    EXPECT_TRUE(item->serve.isReturnBack);
}

}  // namespace
