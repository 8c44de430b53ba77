/*
 * Exercises the sea food counter from a raw food to a served or binned plate, through the same
 * taps and drags a player makes. A food goes from its source into a pot, ripens or burns there,
 * and a tap then moves it onto a plate, where a topping completes the dish. Pot and plate handles
 * are read through the static lookups of the two generator classes, and a null handle means an
 * empty place. Bought counts must be in the prefs before the level opens, so the tests start with
 * openPots. Many checks come in pairs: what changes at the tap itself, and what changes a moment
 * later.
 */
#include "SeaFoodFixture.h"
#include "customers/onCashClick_forth.h"
#include "stations/dishes/generate_Plates_forth.h"
#include "stations/dishes/mainFoodtaping_forth.h"
#include "stations/dishes/mainfood_making_forth.h"
#include "stations/dishes/topping_function_forth.h"

namespace {

// The pots, plates and toppings; no customers unless a test lets them in.
class Pots : public SeaFood {
protected:
    // The two counts are written after buyEverythingInSeaFood, so they hold whatever that call
    // stored, and before open, so the level starts with them.
    void openPots(int pots, int plates, bool customers = false) {
        buyEverythingInSeaFood(0);
        fc::Prefs::setInt("potCount_forth", pots);
        fc::Prefs::setInt("plateCount_forth", plates);
        open(11);
        // This has to follow open, because the generator is an object of the loaded level. Without
        // customers a test can run for many seconds with nobody ordering or leaving.
        if (!customers) fc::setActive(game->find("customerGenerator"), false);
    }
    fc::GameObject* food(int n, int pot) { return mainFoodtaping_forth::foodIn(n, pot).get(); }
    fc::GameObject* plate(int k) { return generate_Plates_forth::plate(k).get(); }
    // This only taps the source. Whether a pot took the food must be asked through food(n, pot),
    // since a refused tap returns nothing.
    void boil(int n) { tap("seaFoods/food" + std::to_string(n)); }
    // Food n boiled in the first free pot until it is ready (9 s at the pots' first level).
    fc::GameObject* readyFood(int n) {
        // The scan returns the lowest pot that holds food n, so a test should not have two of the
        // same food boiling when it calls this. Null means that none of the three pots took it.
        // The 12 s limit leaves room above the 9 s the food needs.
        boil(n);
        fc::GameObject* f = nullptr;
        for (int p = 1; p <= 3 && !f; ++p) f = food(n, p);
        if (!f) return nullptr;
        waitUntil([&] { return f->getComponent<mainfood_making_forth>()->isReady; }, 12);
        return f;
    }
    // True only when both strong animations run and both low ones are off. A false result
    // therefore does not prove the idle look, which needs its own check of a low animation.
    bool potBusyLook(int pot) {
        std::string p = "boilingPot/pot" + std::to_string(pot) + "/";
        return game->active(p + "burn_anim") && game->active(p + "boiling_anim") &&
               !game->active(p + "burn_anim_low") && !game->active(p + "boiling_anim_low");
    }
    // A source has other children besides its topping, and a used topping can still be listed
    // while it is being destroyed, so both kinds are skipped. Null means nothing is on offer at
    // the moment.
    fc::GameObject* offeredTopping(int k) {
        for (fc::GameObject* c : obj("seaFoodToppings/topping" + std::to_string(k))->children())
            if (c->getComponent<topping_function_forth>() && !c->isDestroyed()) return c;
        return nullptr;
    }
};

TEST_F(Pots, AFoodGoesIntoTheFirstFreeBoughtPot) {
    openPots(1, 1);
    boil(1);
    ASSERT_NE(food(1, 1), nullptr);
    EXPECT_EQ(food(1, 1)->name(), "food1");
    EXPECT_EQ(obj("boilingPot/pot1")->tag(), "filled");
    EXPECT_TRUE(potBusyLook(1));
    boil(2);
    boil(3);
    // Food 2 is looked for in pot 1, which is taken, and in pot 2, which is not bought, so neither
    // a swap nor a use of an unbought pot slips through.
    EXPECT_EQ(food(2, 1), nullptr);
    EXPECT_EQ(food(2, 2), nullptr);
    EXPECT_EQ(food(3, 2), nullptr);
}

TEST_F(Pots, WithTwoPotsTheSecondFoodGoesToPotTwo) {
    openPots(2, 1);
    // Food 3 goes first so that food and pot numbers differ: the order of the taps picks the pot,
    // not the number of the food.
    boil(3);
    boil(2);
    EXPECT_NE(food(3, 1), nullptr);
    EXPECT_NE(food(2, 2), nullptr);
    EXPECT_EQ(food(2, 2)->position(), obj("boilingPot/pot2/place")->position());
}

TEST_F(Pots, AFoodIsReadyAfterTheCookingTicksPlusOneAndBurnsAfterTheBurningTicksPlusOne) {
    openPots(1, 1);  // first level: 8 cooking ticks, 10 burning ticks
    boil(1);
    fc::GameObject* f = food(1, 1);
    // Ready falls at 8 + 1 = 9 s, so 8.9 s is still raw and 9.1 s is ready. Burning takes another
    // 10 + 1 = 11 s and falls at 20 s: the next checks are at 19.9 s and 20.2 s.
    wait(8.9);
    EXPECT_EQ(picture(f), "food1_raw");
    wait(0.2);
    EXPECT_EQ(picture(f), "food1_ready");
    wait(10.8);
    EXPECT_EQ(picture(f), "food1_ready");
    wait(0.3);
    EXPECT_EQ(picture(f), "food1_burnt");
    EXPECT_TRUE(game->active("level_1/food1/burnSmoke"));
}

TEST_F(Pots, ABurntFoodIsThrownAwayFreeAndThePotTakesTheNextOne) {
    openPots(1, 1);
    onCashClick_forth::currentCashAmount = 40;
    boil(1);
    fc::GameObject* f = food(1, 1);
    ASSERT_TRUE(waitUntil([&] { return picture(f) == "food1_burnt"; }, 25));
    player->tap(f);
    // The pot drops to its low look at the tap, while the food itself is only looked for 0.3 s
    // later.
    EXPECT_FALSE(potBusyLook(1));
    EXPECT_TRUE(game->active("boilingPot/pot1/burn_anim_low"));
    wait(0.3);
    EXPECT_EQ(food(1, 1), nullptr);
    boil(2);
    EXPECT_NE(food(2, 1), nullptr);
    EXPECT_TRUE(potBusyLook(1));
    // A charge needs time to reach the cash, as in the empty plate test below, so the unchanged 40
    // is checked only after a second.
    wait(1);
    EXPECT_EQ(onCashClick_forth::currentCashAmount, 40);
    EXPECT_EQ(game->prefInt("dustbin_charges"), 0);
}

TEST_F(Pots, AReadyFoodMovesOntoTheFirstPlateWithAnEmptyFoodSlot) {
    openPots(2, 2);
    tap("plateStack");
    tap("plateStack");
    fc::GameObject* first = readyFood(1);
    player->tap(first);
    // Child 0 of a plate is its food slot and child 1 its topping slot. A slot takes the name of
    // what fills it, here already at the tap and before the food has left the pot.
    EXPECT_EQ(plate(1)->childAt(0)->name(), "food1");
    EXPECT_TRUE(plate(1)->childAt(0)->activeSelf());
    fc::GameObject* second = readyFood(2);
    player->tap(second);
    EXPECT_EQ(plate(2)->childAt(0)->name(), "food2");
    wait(0.1);
    EXPECT_EQ(food(1, 1), nullptr);
    EXPECT_FALSE(potBusyLook(1));
    // No plate left with room: the third food stays and keeps burning.
    fc::GameObject* third = readyFood(3);
    player->tap(third);
    EXPECT_NE(food(3, 1), nullptr);
}

TEST_F(Pots, AFoodMovingOntoAPlateBinnedMeanwhileIsGoneAndNothingBreaks) {
    openPots(1, 1);
    tap("plateStack");
    fc::GameObject* f = readyFood(1);
    player->tap(f);
    // The plate goes while the food is on its way to it. The food must still end, or pot 1 would
    // stay taken, and the plate source must still be able to lay a new plate.
    fc::GameObject::destroy(plate(1));
    wait(0.1);
    EXPECT_EQ(food(1, 1), nullptr);
    tap("plateStack");
    EXPECT_NE(plate(1), nullptr);
}

TEST_F(Pots, PlatesAreLaidOnBoughtSlotsOnly) {
    openPots(1, 4);
    for (int i = 0; i < 4; ++i) tap("plateStack");
    for (int k = 1; k <= 4; ++k) {
        ASSERT_NE(plate(k), nullptr);
        EXPECT_EQ(plate(k)->name(), "plate" + std::to_string(k));
        EXPECT_EQ(plate(k)->position(), obj("Plates_Parent/plate" + std::to_string(k))->position());
    }
    // Four taps for four bought slots give no refusal, so the single refusal below belongs to the
    // fifth tap.
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 0);
    tap("plateStack");
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    // A plate binned frees its slot at the next tap.
    fc::GameObject::destroy(plate(3));
    // One step runs between the destroy and the tap, so the plate is really gone when the source
    // looks for a free slot.
    game->step();
    tap("plateStack");
    EXPECT_EQ(plate(3)->name(), "plate3");
    // The name is right at the tap, but the scale is compared only after 0.3 s, when the plate has
    // settled to the size of its slot.
    wait(0.3);
    EXPECT_EQ(plate(3)->localScale(), obj("Plates_Parent/plate3")->localScale());
}

TEST_F(Pots, WithOnePlateBoughtTheSecondTapIsRefused) {
    openPots(1, 1);
    tap("plateStack");
    tap("plateStack");
    EXPECT_EQ(plate(2), nullptr);
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
}

TEST_F(Pots, AToppingOnAPlateNamesTheDishWithTheFoodThatArrivesLater) {
    openPots(1, 2);
    tap("plateStack");
    tap("plateStack");
    // Both plates lack a food, so the one with the topping is first in line only because a filled
    // topping slot does not count against it.
    player->dragOnto(offeredTopping(3), plate(1));
    EXPECT_EQ(plate(1)->childAt(1)->name(), "topping3");
    EXPECT_EQ(plate(1)->childAt(1)->tag(), "filled");
    fc::GameObject* f = readyFood(2);
    player->tap(f);
    EXPECT_EQ(plate(1)->childAt(0)->name(), "food2");  // the plate with only a topping takes it
    wait(0.1);
    // The dish is read while the plate is held and the plate's own name after it is let go. The
    // joined name puts the food first and the topping second, whichever arrived first.
    game->press("Plates_Parent/plate1");
    EXPECT_EQ(SeaFoodPlayer::plateDish(plate(1)), "food2+topping3");
    game->release();
    EXPECT_EQ(plate(1)->name(), "food2+topping3");
    // The source offers a new topping once its last one is used.
    wait(0.2);
    EXPECT_NE(offeredTopping(3), nullptr);
}

TEST_F(Pots, AToppingReleasedAnywhereElseGlidesHomeAndComesToRest) {
    openPots(1, 1);
    tap("plateStack");
    fc::GameObject* t = offeredTopping(1);
    const fc::Vec3 home = t->position();
    // Topping 2 fills the topping slot of plate 1 beforehand, so the third drop below lands on a
    // plate that cannot take another.
    player->dragOnto(offeredTopping(2), plate(1));
    std::vector<fc::Vec3> drops{{0, 0.5f, 0}, {5.6f, -3.25f, 0}, plate(1)->position() + fc::Vec3{0, -0.3f, 0}};
    for (const fc::Vec3& at : drops) {
        holdAt(t, at);
        letGo();
        auto* c = t->getComponent<topping_function_forth>();
        // Each glide must end before the next hold, since the same topping is used for all three
        // drops and its home is compared exactly.
        ASSERT_TRUE(waitUntil([&] { return !c->isReturnBack; }, 2)) << "still gliding from " << at.x << "," << at.y;
        EXPECT_EQ(t->position(), home);
        EXPECT_FALSE(pictureShown(t));  // at rest its source shows it
    }
    EXPECT_EQ(plate(1)->childAt(1)->name(), "topping2");  // the taken slot kept its topping
    // The label still reads 0, so none of the three drops was billed as a binned item.
    EXPECT_EQ(chargeLabel(), "0");
}

TEST_F(Pots, APlateWithTheWrongDishIsRefusedAndTheRightOneServed) {
    openPots(1, 2, true);
    auto seated = seatedCustomers(1);
    ASSERT_EQ(seated.size(), 1u);
    orderOnly(seated[0], {"food1+topping4"});
    tap("plateStack");
    player->tap(readyFood(1));
    wait(0.1);
    // The plate carries food1 alone while the order is food1+topping4: a part of the dish is not
    // enough.
    player->dragOnto(plate(1), seated[0]);
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    // The refused plate glides back to its slot, and the topping is dragged onto it only once it
    // stands there again.
    ASSERT_TRUE(waitUntil([&] { return plate(1)->position() == obj("Plates_Parent/plate1")->position(); }, 1));
    for (fc::GameObject* e : entries(seated[0])) EXPECT_EQ(e->tag(), "order");

    player->dragOnto(offeredTopping(4), plate(1));
    player->dragOnto(plate(1), seated[0]);
    EXPECT_EQ(entries(seated[0]).back()->tag(), "ordered");
    EXPECT_EQ(entries(seated[0]).back()->name(), "food1+topping4");
    EXPECT_EQ(plate(1), nullptr);
}

TEST_F(Pots, AnEmptyPlateIsBinnedForEight) {
    openPots(1, 1);
    onCashClick_forth::currentCashAmount = 20;
    tap("plateStack");
    player->dragOnto(plate(1), obj("dustBin"));
    EXPECT_EQ(chargeLabel(), "8");
    wait(1);
    // The label shows the charge first and the cash follows within the second: 20 - 8 = 12.
    EXPECT_EQ(onCashClick_forth::currentCashAmount, 12);
}

}  // namespace
