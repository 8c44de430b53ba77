/*
 * Follows a slice of bread through the toasters: which toaster takes it, when it is ready and
 * burnt, and where it goes on a tap. The tag of a toaster says whether it is in use, and its
 * picture says how far the toast is, so the tests read both. A tap on ready toast sends it to an
 * empty plate, while a tap on burnt toast bins it for a charge. Toasting and burning are two
 * counts one after the other, and a freeze of play holds only the first. The waits are set just
 * before and just after each change.
 */
#include <ostream>

#include "BreakfastBarFixture.h"
#include "core/manager.h"
#include "customers/onCashClick.h"
#include "levels/loadLevels.h"
#include "stations/dishes/generate_breadPlates.h"
#include "stations/dishes/toaster_functionality.h"

namespace {

class Toaster : public BreakfastBar {
protected:
    toaster_functionality& toaster(int k) {
        return game->component<toaster_functionality>("toaster" + std::to_string(k));
    }
    // The state is read from the picture the player sees, not from isBreadReady, which stays true
    // even after the toast has flown to a plate.
    bool ready(int k) { return picture(obj("toaster" + std::to_string(k))) == "toster_bread_ready"; }
    bool burnt(int k) { return picture(obj("toaster" + std::to_string(k))) == "toaster_burnt"; }
};

struct Choice {
    int bought;
    // Toaster k is at index k - 1.
    std::vector<std::string> before;  // tags of toasters 1..3
    int chosen;                       // 0: refused
};

inline void PrintTo(const Choice& c, std::ostream* os) { *os << "bought" << c.bought << "_takes" << c.chosen; }

class ToasterChoice : public Toaster, public ::testing::WithParamInterface<Choice> {};

TEST_P(ToasterChoice, BreadGoesToTheFirstFreeBoughtToaster) {
    const Choice& c = GetParam();
    // The count is saved before open, while the tags can be set only afterwards, on the loaded
    // toasters.
    fc::Prefs::setInt("ToasterMachine_quantity", c.bought);
    open();
    // The scene shows every toaster, so the count alone decides which may be used.
    for (int k = 1; k <= 3; ++k) {
        obj("toaster" + std::to_string(k))->setActive(true);
        obj("toaster" + std::to_string(k))->setTag(c.before[k - 1]);
    }
    fc::Audio::clearPlayed();
    tap("bread_Generator");
    for (int k = 1; k <= 3; ++k) {
        // A toaster took the slice if its tag changed. That works because the expected one starts
        // as empty, and it also catches a second toaster that changes by mistake.
        bool took = obj("toaster" + std::to_string(k))->tag() != c.before[k - 1];
        EXPECT_EQ(took, k == c.chosen) << "toaster " << k;
    }
    EXPECT_EQ(timesPlayed("invalidItemTouch"), c.chosen == 0 ? 1 : 0);
}

// The first two cases share the same tags and differ only in the count: with toaster 1 busy, a
// count of 1 refuses the slice and a count of 3 sends it to toaster 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToasterChoice,
    ::testing::Values(Choice{1, {"breadMaking", "empty", "empty"}, 0},  // toaster 2 free but not bought
                      Choice{3, {"breadMaking", "empty", "empty"}, 2}, Choice{3, {"empty", "breadMaking", "empty"}, 1},
                      Choice{2, {"breadMaking", "breadMaking", "empty"}, 0},
                      Choice{3, {"breadMaking", "breadMaking", "empty"}, 3},
                      Choice{0, {"empty", "empty", "empty"}, 1}));  // the first toaster needs no count

TEST_F(Toaster, AtUpgradeZeroToastIsReadyNineSecondsAfterTheSliceAndBurnsNineSecondsLater) {
    open();
    tap("bread_Generator");  // two steps
    // The tap has already used two steps of 1/60 s, so this stops 8.95 s after it began, and the
    // next wait reaches 9.05 s. The burning checks then fall at 17.95 s and 18.15 s, on either
    // side of 18 s.
    wait(9 - 2.0 / 60 - 0.05);
    EXPECT_FALSE(ready(1));
    wait(0.1);
    EXPECT_TRUE(ready(1));
    EXPECT_GE(timesPlayed("foodReady"), 1);
    wait(8.9);
    EXPECT_FALSE(burnt(1));
    wait(0.2);
    EXPECT_TRUE(burnt(1));
    EXPECT_TRUE(game->active("toaster1/toaster_burn_anim"));
}

TEST_F(Toaster, AFreezeHoldsTheToastingCountButNotTheBurningCount) {
    open();
    tap("bread_Generator");
    wait(3);
    loadLevels::isStoreOpenInGamePlay = true;
    wait(4);
    loadLevels::isStoreOpenInGamePlay = false;
    // Of the time so far 3 s counted and the 4 frozen seconds did not, so what is left is the
    // usual 9 s less 3 s, with the same margin as above.
    wait(9 - 3 - 2.0 / 60 - 0.05);  // four frozen ticks later than usual
    EXPECT_FALSE(ready(1));
    wait(0.1);
    EXPECT_TRUE(ready(1));
    // This time the freeze lasts through the whole burning, and the toast still burns on schedule.
    loadLevels::isStoreOpenInGamePlay = true;
    wait(9.1);
    EXPECT_TRUE(burnt(1));
}

TEST_F(Toaster, AfterTheLevelHasEndedASliceNeverBecomesReady) {
    open();
    tap("bread_Generator");
    wait(2);
    loadLevels::isLevelComplete = true;
    // Without the level's end the slice would be burnt after about 18 s, so 20 s covers both
    // changes.
    wait(20);
    EXPECT_FALSE(ready(1));
    EXPECT_FALSE(burnt(1));
}

TEST_F(Toaster, ReadyToastFliesToTheFirstEmptyPlateOnceAndThePlateIsClaimedAtTheTap) {
    fc::Prefs::setInt("breadPlate_Number", 2);
    open();
    tap("bread_plateGenerator");
    tap("bread_plateGenerator");
    tap("bread_Generator");
    wait(9.1);
    ASSERT_TRUE(ready(1));
    fc::GameObject* plate1 = generate_breadPlates::omlatePlate1.get();
    fc::GameObject* plate2 = generate_breadPlates::omlatePlate2.get();
    tap("toaster1");
    // The claim at the tap keeps a second toast from picking the same plate during the flight.
    EXPECT_EQ(plate1->tag(), "order+toast");  // before the flight lands
    tap("toaster1");                          // the toaster no longer shows ready toast
    wait(0.4);
    EXPECT_EQ(picture(plate1), "plate_toast");
    EXPECT_EQ(plate2->tag(), "empty");
    EXPECT_EQ(obj("toaster1")->tag(), "empty");
    EXPECT_TRUE(toaster(1).isBreadReady());  // kept until the toast burns
}

TEST_F(Toaster, TwoReadyToastersTakeTwoPlatesAndAThirdWithoutAPlateKeepsItsToast) {
    fc::Prefs::setInt("ToasterMachine_quantity", 3);
    fc::Prefs::setInt("breadPlate_Number", 2);
    open();
    tap("bread_plateGenerator");
    tap("bread_plateGenerator");
    for (int i = 0; i < 3; ++i) tap("bread_Generator");
    // Three taps of two steps each spread the slices over a few frames, so the wait is a little
    // over 9 s for the last one to be ready too.
    wait(9.2);
    ASSERT_TRUE(ready(1) && ready(2) && ready(3));
    tap("toaster1");
    tap("toaster2");
    tap("toaster3");
    wait(0.5);
    EXPECT_EQ(generate_breadPlates::omlatePlate1->tag(), "order+toast");
    EXPECT_EQ(generate_breadPlates::omlatePlate2->tag(), "order+toast");
    EXPECT_TRUE(ready(3));
    // The tag stays as it was, so the toaster still counts as busy and takes no new bread while
    // its toast waits.
    EXPECT_EQ(obj("toaster3")->tag(), "breadMaking");
    wait(9);
    EXPECT_TRUE(burnt(3));
}

TEST_F(Toaster, BinningBurntToastFreesTheToasterAtTheTapAndChargesFive) {
    open();
    onCashClick::currentCashAmount = 50;
    tap("bread_Generator");
    wait(18.2);
    ASSERT_TRUE(burnt(1));
    tap("toaster1");
    // The toaster is free at once, while the burnt slice is still shown on its way out. The charge
    // is read only after that slice has gone.
    EXPECT_EQ(obj("toaster1")->tag(), "empty");
    EXPECT_FALSE(game->active("toaster1/toaster_burn_anim"));
    EXPECT_TRUE(game->active("bread_burn1"));
    wait(0.5);
    EXPECT_FALSE(game->active("bread_burn1"));
    EXPECT_EQ(chargeLabel(), "5");
    EXPECT_EQ(game->prefInt("dustbin_charges"), 5);
}

}  // namespace
