/*
 * Plays the salad bar's plates, stoves, fillings, serving and fryer through taps and drags, and
 * checks names, tags, pictures, sounds and charges. Purchases are preferences that the tests write
 * before open(), since the level shows and allows items by them. Times are checked just before and
 * just after the expected moment, so the waits in a test add up and cannot be changed one by one.
 * An item's name often changes when something sets off towards it and its picture when that thing
 * lands, hence the short waits between checks.
 */
#include "SaladBarFixture.h"
#include "core/manager.h"
#include "customers/TextValue.h"
#include "platform/engine/Device.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Label.h"

namespace {

// ---- plate row -----------------------------------------------------------------------------------

TEST_F(SaladBar, TheStackLaysOnePlateOnTheLowestFreeBoughtSlot) {
    // With one slot bought, the first tap fills it and the second has nowhere to go: it plays the
    // refusal sound and lays nothing on slot 2.
    fc::Prefs::setInt("plateCount_saladBar", 1);
    open();
    tap("rotiPlate_Generator");
    ASSERT_NE(plateOn(1), nullptr);
    EXPECT_EQ(plateOn(1)->name(), "plate1");
    EXPECT_EQ(game->tag("rotiPlates_Parent/plate1"), "filled");
    tap("rotiPlate_Generator");
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    EXPECT_EQ(plateOn(2), nullptr);
}

TEST_F(SaladBar, AServedPlatesSlotIsLaidAgainAtTheNextTap) {
    fc::Prefs::setInt("plateCount_saladBar", 3);
    open();
    for (int i = 0; i < 3; ++i) tap("rotiPlate_Generator");
    // The plate leaves by the dustbin here; its slot keeps the tag filled although nothing lies on
    // it.
    player->dragOnto(plateOn(2), obj("dustBin"));
    EXPECT_EQ(game->tag("rotiPlates_Parent/plate2"), "filled");  // until the stack repairs it
    tap("rotiPlate_Generator");
    ASSERT_NE(plateOn(2), nullptr);
    EXPECT_EQ(plateOn(2)->name(), "plate2");
    // Clears the count, so that the one refusal expected below comes from the last tap, made with
    // the three slots full.
    fc::Audio::clearPlayed();
    tap("rotiPlate_Generator");
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
}

// ---- stoves --------------------------------------------------------------------------------------

TEST_F(SaladBar, ARotiBakesThenBurnsAndIsThrownAwayForNothing) {
    open();
    // Remembered to show further down that throwing away a burnt roti leaves the charges as they
    // were.
    const int charges = game->prefInt("dustbin_charges");
    tap("roti_Generator");
    fc::GameObject* roti = obj("roti_Generator/roti1");
    EXPECT_EQ(game->tag("stoves/stove1"), "filled");
    // Baking ends between 8.9 and 9.1 seconds. Burning comes between 19.9 (9.1 + 10.8) and 20.1
    // seconds, about 11 after the roti is ready.
    wait(8.9);
    EXPECT_EQ(picture(roti), "roti_raw");
    wait(0.2);
    EXPECT_EQ(picture(roti), "roti_ready");
    wait(10.8);  // burning time 10 at the first upgrade level
    EXPECT_EQ(picture(roti), "roti_ready");
    wait(0.2);
    EXPECT_EQ(picture(roti), "roti_burnt");
    EXPECT_TRUE(game->active("roti_Generator/roti1/burnSmoke"));

    tap("roti_Generator/roti1");
    // A burnt roti gets move number 7, where one flying to a plate gets the number of its slot.
    EXPECT_EQ(moveNo(roti), 7);
    wait(0.3);
    EXPECT_FALSE(game->exists("roti_Generator/roti1"));
    game->step(2);
    EXPECT_EQ(game->prefInt("dustbin_charges"), charges);
    EXPECT_EQ(game->label("tips/tip5/tip"), "0");
    // The stove is freed by the next tap on the source, which bakes on it again.
    EXPECT_EQ(game->tag("stoves/stove1"), "filled");
    // The new roti is again called roti1, as it bakes on the same stove; the count of zero
    // refusals below covers the whole test.
    tap("roti_Generator");
    EXPECT_TRUE(game->exists("roti_Generator/roti1"));
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 0);
}

TEST_F(SaladBar, OneStoveTakesOneRotiAndAStoveNotBoughtIsNeverUsed) {
    // One stove bought: the second tap is refused and no roti2 appears.
    fc::Prefs::setInt("stoveCount_saladBar", 1);
    open();
    tap("roti_Generator");
    tap("roti_Generator");
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    EXPECT_FALSE(game->exists("roti_Generator/roti2"));
}

TEST_F(SaladBar, AReadyRotiFliesToTheFirstPlateWithoutOneByItsSlot) {
    fc::Prefs::setInt("stoveCount_saladBar", 2);
    fc::Prefs::setInt("plateCount_saladBar", 2);
    open();
    // Two plates are laid before the rotis are baked, because a ready roti leaves its stove only
    // if a plate is free.
    tap("rotiPlate_Generator");
    tap("rotiPlate_Generator");
    tap("roti_Generator");
    tap("roti_Generator");
    wait(9.1);
    fc::GameObject* first = obj("roti_Generator/roti1");
    fc::GameObject* second = obj("roti_Generator/roti2");
    tap("roti_Generator/roti1");
    EXPECT_EQ(moveNo(first), 1);
    tap("roti_Generator/roti2");
    EXPECT_EQ(moveNo(second), 2);
    // The name changes when the roti takes off, so the plate is already claimed while its picture
    // still shows no roti.
    EXPECT_EQ(plateOn(2)->name(), "roti");
    EXPECT_NE(picture(plateOn(2)), "plate_roti");  // the roti is still on its way
    wait(0.3);
    EXPECT_EQ(picture(plateOn(2)), "plate_roti");
    EXPECT_FALSE(game->exists("roti_Generator/roti2"));
}

TEST_F(SaladBar, AReadyRotiWithNoFreePlateStaysAndBurnsOnTime) {
    open();
    tap("roti_Generator");
    wait(9.1);
    // No plate has been laid, so the roti stays on the stove. It burns by 9.1 + 11 = 20.1 seconds,
    // as an untouched one does: the tap does not restart the burning time.
    tap("roti_Generator/roti1");
    EXPECT_EQ(picture(obj("roti_Generator/roti1")), "roti_ready");
    wait(11);
    EXPECT_EQ(picture(obj("roti_Generator/roti1")), "roti_burnt");
}

// ---- fillings ------------------------------------------------------------------------------------

TEST_F(SaladBar, AFillingGoesToTheFirstPlainRotiOnly) {
    for (const char* k : {"stoveCount_saladBar", "plateCount_saladBar"}) fc::Prefs::setInt(k, 2);
    fc::Prefs::setInt("isSalad_Bought_saladBar", 1);
    open();
    rotisOnPlates(2);
    tap("nodles_toping");  // not bought: hidden, and a tap would do nothing
    EXPECT_EQ(plateOn(1)->name(), "roti");
    tap("salad_toping");
    // The name changes at the tap, so the second tap passes over plate 1 and picks plate 2
    // although the first filling may still be flying.
    EXPECT_EQ(plateOn(1)->name(), "roti+salad");
    EXPECT_EQ(plateOn(2)->name(), "roti");
    // The flying filling is the newest child of its source, and its move number is that of the
    // plate it goes to.
    EXPECT_EQ(moveNo(obj("salad_toping")->children().back()), 1);
    tap("salad_toping");
    EXPECT_EQ(plateOn(2)->name(), "roti+salad");
    wait(0.3);
    EXPECT_EQ(picture(plateOn(1)), "plate_roti_salad");
    // No plain roti left: the tap does nothing.
    tap("salad_toping");
    EXPECT_EQ(plateOn(1)->name(), "roti+salad");
}

TEST_F(SaladBar, AFillingLandingAfterItsPlateIsGoneLeavesNothingBehind) {
    fc::Prefs::setInt("isNacho_Bought_saladBar", 1);
    open();
    rotisOnPlates(1);
    tap("nacho_toping");
    // The plate goes while the filling is in flight. The filling is a child of its source, so a
    // count of zero after the wait shows that it removed itself without a plate to land on.
    fc::GameObject::destroy(plateOn(1));
    wait(0.4);
    EXPECT_EQ(obj("nacho_toping")->childCount(), 0);
}

// ---- serving -------------------------------------------------------------------------------------

TEST_F(SaladBar, TheServingBonusGoesToTheCustomerWhoseEntryIsServed) {
    open(2, {0, 0}, {0, 8});  // the first customer orders a roti, the second a tea
    fc::GameObject* a = seated(1);
    fc::GameObject* b = seated(2);
    ASSERT_TRUE(a && b);
    // The second customer steps up behind the first, so that a plate over one touches both.
    obj("seats/customer2")->setPosition(obj("seats/customer1")->position());
    wait(0.5);
    rotisOnPlates(1);
    // Both start from 60, so a rise can only come from the bonus: 60 + 20 = 80 for the one served,
    // with a tolerance of 1 for time that passes. The other must not rise above 60.
    a->getComponent<CustomerCore>()->currentTym = 60;
    b->getComponent<CustomerCore>()->currentTym = 60;
    player->dragOnto(plateOn(1), a);
    EXPECT_EQ(entry(a, "roti")->tag(), "ordered");
    EXPECT_NEAR(patience(a), 80, 1.0);
    EXPECT_LE(patience(b), 60);
}

TEST_F(SaladBar, AServedRotiIsBilledAtFifteenOnTopOfItsPrice) {
    open(2, {0}, {0});
    fc::GameObject* a = seated(1);
    ASSERT_TRUE(a);
    rotisOnPlates(1);
    player->dragOnto(plateOn(1), a);
    // The cash is looked for a few frames after the drop, as an object whose name is just 1.
    game->step(3);
    ASSERT_TRUE(game->exists("1"));
    EXPECT_EQ(game->tag("1"), "cash");
    EXPECT_EQ(game->component<TextValue>("1").text, "30");  // band 0: 15 + 15
}

TEST_F(SaladBar, AnEmptyPlateOnACustomerIsRefusedAndFliesHome) {
    open(2, {0}, {0});
    fc::GameObject* a = seated(1);
    tap("rotiPlate_Generator");
    // The wait lets the plate come to rest, so that home is its true place for the exact
    // comparison below.
    wait(0.3);
    fc::GameObject* plate = plateOn(1);
    const fc::Vec3 home = plate->position();
    // Read as a difference, since the vibration count is not reset here.
    const int buzzes = fc::Device::vibrations();
    player->dragOnto(plate, a);
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    EXPECT_EQ(fc::Device::vibrations(), buzzes + 1);
    wait(0.5);
    EXPECT_EQ(plate->position(), home);
    // The entry still says order, not ordered: a refused plate leaves the customer's wish open.
    EXPECT_EQ(entry(a, "roti")->tag(), "order");
}

TEST_F(SaladBar, APlateOnTheDustbinIsChargedEight) {
    open();
    tap("rotiPlate_Generator");
    wait(0.3);
    player->dragOnto(plateOn(1), obj("dustBin"));
    EXPECT_EQ(plateOn(1), nullptr);
    // The charge is read after two frames, both from the tip's label and from the stored total,
    // which starts at 0 in this test.
    game->step(2);
    EXPECT_EQ(game->label("tips/tip5/tip"), "8");
    EXPECT_EQ(game->prefInt("dustbin_charges"), 8);
}

TEST_F(SaladBar, APlateHeldWhileItsCustomerIsRemovedAtTimeOutFliesHome) {
    open(2, {0}, {0});
    fc::GameObject* a = seated(1);
    rotisOnPlates(1);
    fc::GameObject* plate = plateOn(1);
    const fc::Vec3 home = plate->position();
    fc::Vec3 from = fc::Camera::worldToScreen(home), over = a->position();
    // Aims 0.7 below the customer's position, the same distance the quick-press tests give as the
    // lift of a plate.
    over.y -= 0.7f;
    fc::Vec3 to = fc::Camera::worldToScreen(over);
    fc::Input::press(from.x, from.y);
    game->step();
    // Six moves with a frame after each, from 1/6 of the way up to 6/6, which is exactly the
    // target. The finger stays down afterwards, which a finished drag by the player could not do.
    for (int i = 1; i <= 6; ++i) {
        fc::Vec3 p = fc::Vec3::lerp(from, to, float(i) / 6);
        fc::Input::moveTo(p.x, p.y);
        game->step();
    }
    // Set while the plate is still held, so that the customer under it disappears before the
    // release.
    manager::isTimeOut = true;
    wait(1.2);  // the customers are removed a second after time-out
    EXPECT_FALSE(game->exists("customer_1"));
    fc::Input::release();
    game->step();
    wait(0.5);
    // The same object must be back on slot 1, not a new plate laid in its stead.
    ASSERT_EQ(plateOn(1), plate);
    EXPECT_EQ(plate->name(), "roti");
}

// ---- fryer ---------------------------------------------------------------------------------------

TEST_F(SaladBar, ABatchOfFriesFillsEveryFreeBoughtPlace) {
    fc::Prefs::setInt("frenchFryCount_saladBar", 3);
    open();
    tap("frenchFries");
    EXPECT_TRUE(game->active("frenchFries/fryanim"));
    // 10.9 seconds is still too early and 11.1 is enough, so a batch takes about a second more
    // than the frying time.
    wait(10.9);  // frying time 10 at the first upgrade level
    EXPECT_EQ(picture(obj("frenchFries/frySausages")), "fries_basket");
    wait(0.2);
    EXPECT_EQ(picture(obj("frenchFries/frySausages")), "fries_ready");
    EXPECT_TRUE(game->active("frenchFries/greenLight"));
    tap("frenchFries");
    // Three places bought, so one batch gives three portions and tags the three places as filled.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(game->tag("frenchFriesPlaces/place" + std::to_string(k)), "filled");
    EXPECT_EQ(obj("frenchFries")->childCount() - 4, 3);  // the portions lie beside the fryer's own parts

    // One portion binned: the next batch refills that place only.
    fc::GameObject* second = nullptr;
    for (fc::GameObject* c : obj("frenchFries")->children())
        if (c->name() == "frenchFry" && c->position() == obj("frenchFriesPlaces/place2")->position()) second = c;
    ASSERT_NE(second, nullptr);
    player->dragOnto(second, obj("dustBin"));
    wait(0.2);
    tap("frenchFries");
    wait(11.1);
    tap("frenchFries");
    int portions = 0;
    // Adds 1 for each portion. Two were left and one place was free, so 2 + 1 = 3; a batch that
    // ignored the filled places would give more.
    for (fc::GameObject* c : obj("frenchFries")->children()) portions += c->name() == "frenchFry";
    EXPECT_EQ(portions, 3);
}

TEST_F(SaladBar, TapsDuringABatchHurryItAlong) {
    fc::Prefs::setInt("frenchFryCount_saladBar", 1);
    open();
    // The first tap starts the batch and the other two shorten it: it is ready by 4.2 seconds
    // instead of about 11.
    for (int i = 0; i < 3; ++i) tap("frenchFries");
    wait(4.2);
    EXPECT_EQ(picture(obj("frenchFries/frySausages")), "fries_ready");
}

TEST_F(SaladBar, AFryerWithoutPlacesDoesNothing) {
    open();
    EXPECT_FALSE(game->active("frenchFries"));
    // The fryer is hidden without a purchase, so it is switched on by hand to show that a tap
    // still does not start it.
    obj("frenchFrydata")->setActive(true);
    tap("frenchFries");
    EXPECT_FALSE(game->active("frenchFries/fryanim"));
}

// ---- what the shop's purchases show ----------------------------------------------------------------

TEST_F(SaladBar, BoughtPlatesOpenTheirPlacesAndBoughtItemsShow) {
    // Four plates bought: locks 1 to 4 are gone, and 5 and 6 remain.
    fc::Prefs::setInt("plateCount_saladBar", 4);
    fc::Prefs::setInt("teaCount_saladBar", 2);
    fc::Prefs::setInt("isNodle_Bought_saladBar", 1);
    fc::Prefs::setInt("isCandy2_Bought_saladBar", 1);
    open();
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(game->active("rotiPlates_Parent/plate_lock" + std::to_string(k)), k > 4) << "lock " << k;
    EXPECT_TRUE(game->active("tea_place2"));
    EXPECT_FALSE(game->active("tea_place3"));
    EXPECT_FALSE(game->active("hotTea_place"));
    EXPECT_FALSE(game->active("salad_toping"));
    EXPECT_TRUE(game->active("nodles_toping"));
    EXPECT_FALSE(game->active("candy1_Bowl"));
    EXPECT_TRUE(game->active("candy2_Bowl"));
}

}  // namespace
