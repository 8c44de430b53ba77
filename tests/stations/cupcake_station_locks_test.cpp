// In the cupcake shop every ingredient, dessert bowl and saving pot the player has not bought shows a lock in its
// place, and only those: a bought one shows itself and no lock.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "levels/CupcakeLevelFixture.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"

namespace {

// One purchase state to test. The counts are preference values keyed by preference name, written
// before the level starts. The locked list must spell its places exactly as kPlaces does, since
// the test walks kPlaces and looks each one up here by string equality.
struct Holdings {
    const char* what;
    std::map<std::string, int> counts;
    std::vector<std::string> locked;  // the places that must show their lock
};
// GoogleTest picks this up by argument lookup and prints the state's description in failure
// messages.
void PrintTo(const Holdings& c, std::ostream* os) { *os << c.what; }

// Every place the shop can lock, as "parent/item".
const std::vector<std::string> kPlaces{"0/basePink",           "0/baseChoco",          "1/baseFillPink",
                                       "1/baseFillChoco",      "2/creamWhite",         "2/creamPink",
                                       "2/creamChoco",         "3/icingBlue",          "3/icingYellow",
                                       "3/icingRed",           "4/fruitCherry",        "4/fruitStrawberry",
                                       "4/fruitKiwi",          "5/topingVoilet",       "5/topingStar",
                                       "5/topingHeart",        "bowls/ReadyToServe_1", "bowls/ReadyToServe_2",
                                       "bowls/ReadyToServe_3", "savingPos/savingPos2", "savingPos/savingPos3"};

class CupcakeStationLocks : public CupcakeLevel, public ::testing::WithParamInterface<Holdings> {};

// Runs once per Holdings value. The counts have to be stored before play(1), so that the scene is
// set up with these purchases in place, and the step after it lets the objects settle before they
// are read.
TEST_P(CupcakeStationLocks, ShowALockWhereNothingIsBought) {
    for (const auto& [key, n] : GetParam().counts) fc::Prefs::setInt(key, n);
    play(1);
    h->step();
    const auto& locked = GetParam().locked;
    for (const std::string& place : kPlaces) {
        SCOPED_TRACE(place);
        const bool shouldLock = std::find(locked.begin(), locked.end(), place) != locked.end();
        fc::GameObject& item = h->object(place);
        // The lock is a sibling of its item: for "0/basePink" this looks under "0" for
        // "basePink_lock". It has to exist even where the item is bought, as it is then expected
        // to be inactive.
        fc::GameObject* lock = item.parent()->child(item.name() + "_lock");
        // Fatal on purpose, because the lines below dereference the lock. SCOPED_TRACE has already
        // put the place's name in the message.
        ASSERT_NE(lock, nullptr);
        // Together with the next check this demands that exactly one of the pair is visible.
        // Activity in the hierarchy also counts an inactive parent as hidden.
        EXPECT_EQ(item.activeInHierarchy(), !shouldLock);
        EXPECT_EQ(lock->activeInHierarchy(), shouldLock);
        EXPECT_EQ(lock->getComponent<fc::SpriteRenderer>()->sprite, "cupcake_lock");
        EXPECT_TRUE(lock->position() == item.position()) << "the lock stands elsewhere than its item";
        EXPECT_EQ(lock->getComponent<fc::BoxCollider2D>(), nullptr) << "a lock takes no tap";
    }
}

// A count unlocks places in the order kPlaces lists them. In "some of each", creamBuyCount 1 shows
// creamWhite and leaves creamPink and creamChoco locked. Bases, fills and pots have a first one
// that is not in kPlaces, so a count of 1 there still locks both listed places, and baseBuyCount 2
// frees basePink but not baseChoco.
INSTANTIATE_TEST_SUITE_P(
    Purchases, CupcakeStationLocks,
    ::testing::Values(
        Holdings{"a fresh shop",
                 {{"baseBuyCount", 1},
                  {"baseFillBuyCount", 1},
                  {"creamBuyCount", 0},
                  {"icingBuyCount", 0},
                  {"fruitBuyCount", 0},
                  {"toppingsBuyCount", 0},
                  {"PuddingBuyCount", 0},
                  {"savinPotCount", 1}},
                 {"0/basePink",           "0/baseChoco",          "1/baseFillPink",       "1/baseFillChoco",
                  "2/creamWhite",         "2/creamPink",          "2/creamChoco",         "3/icingBlue",
                  "3/icingYellow",        "3/icingRed",           "4/fruitCherry",        "4/fruitStrawberry",
                  "4/fruitKiwi",          "5/topingVoilet",       "5/topingStar",         "5/topingHeart",
                  "bowls/ReadyToServe_1", "bowls/ReadyToServe_2", "bowls/ReadyToServe_3", "savingPos/savingPos2",
                  "savingPos/savingPos3"}},
        Holdings{"some of each",
                 {{"baseBuyCount", 2},
                  {"baseFillBuyCount", 3},
                  {"creamBuyCount", 1},
                  {"icingBuyCount", 2},
                  {"fruitBuyCount", 3},
                  {"toppingsBuyCount", 0},
                  {"PuddingBuyCount", 1},
                  {"savinPotCount", 2}},
                 {"0/baseChoco", "2/creamPink", "2/creamChoco", "3/icingRed", "5/topingVoilet", "5/topingStar",
                  "5/topingHeart", "bowls/ReadyToServe_2", "bowls/ReadyToServe_3", "savingPos/savingPos3"}},
        Holdings{"everything",
                 {{"baseBuyCount", 3},
                  {"baseFillBuyCount", 3},
                  {"creamBuyCount", 3},
                  {"icingBuyCount", 3},
                  {"fruitBuyCount", 3},
                  {"toppingsBuyCount", 3},
                  {"PuddingBuyCount", 3},
                  {"savinPotCount", 3}},
                 {}}),
    [](const auto& info) {
        // Test names may not contain spaces, so "a fresh shop" becomes "a_fresh_shop". The
        // descriptions must stay distinct, as GoogleTest rejects duplicate names.
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

}  // namespace
