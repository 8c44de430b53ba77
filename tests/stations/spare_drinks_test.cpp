/*
 * Covers drink items and a machine that the tests put into the bar by hand: a juice made from its
 * prefab and a second cold drink machine built from a bare object. The juice fills by itself once
 * created, and can then be dropped on a customer or the dustbin. Its checks cover the timing, the
 * refusal, the serving and the charge. The machine test follows one cup from the tap to its place
 * and shows that the machine gives no second one.
 */
#include "BreakfastBarFixture.h"
#include "levels/loadLevels.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "stations/drinks/drink_new.h"
#include "stations/drinks/newcoffee_gen.h"

namespace {

class SpareDrinks : public BreakfastBar {};

TEST_F(SpareDrinks, AJuiceIsReadySixSecondsAfterItBeginsEvenWhilePlayIsFrozenButNotWhilePaused) {
    open();
    fc::GameObject* juice = fc::Resources::instantiate("breakFast_special/juice", fc::Vec3{3, -2.2f});
    // The flag stays set to the end of the test, so it is shown not to hold the filling. Only the
    // time scale does: of the 8.9 s waited before the first check, the 3 s at scale 0 do not
    // count, which leaves 5.9 of the 6 s.
    loadLevels::isStoreOpenInGamePlay = true;
    fc::Time::setTimeScale(0);
    wait(3);
    fc::Time::setTimeScale(1);
    wait(5.9);
    EXPECT_FALSE(juice->getComponent<drink_new>()->isDrinkReady);
    wait(0.15);
    EXPECT_TRUE(juice->getComponent<drink_new>()->isDrinkReady);
    EXPECT_EQ(picture(juice), "juice_ready");
    EXPECT_FALSE(game->active("juice/filling_anim"));
}

TEST_F(SpareDrinks, AJuiceOnACustomerWithoutItsEntryGlidesBackSilentlyAndTheDustbinTakesItForFive) {
    open();
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    fc::GameObject* juice = fc::Resources::instantiate("breakFast_special/juice", fc::Vec3{3, -2.2f});
    wait(6.1);
    // Clearing after the wait drops the sounds of the filling, so the list below holds only what
    // the drop itself plays.
    fc::Audio::clearPlayed();
    player->dragOnto(juice, customer);
    EXPECT_TRUE(fc::Audio::played().empty());
    EXPECT_TRUE(juice->activeSelf());
    wait(1.5);
    EXPECT_TRUE(juice->position() == fc::Vec3(3, -2.2f));
    player->dragOnto(juice, obj("dustBin"));
    EXPECT_FALSE(juice->activeSelf());
    EXPECT_EQ(chargeLabel(), "5");
}

// No order of the bar asks for the juice, so the entry is added by hand.
TEST_F(SpareDrinks, AJuiceServesANewcoffeeEntryOfItsOwnCustomerAndMarksItOrderedJuice) {
    open(5);
    std::vector<fc::GameObject*> seated = seatedCustomers(2);
    ASSERT_EQ(seated.size(), 2u);
    fc::GameObject* passedBy = seated[0];
    fc::GameObject* customer = seated[1];
    fc::GameObject* entry = fc::GameObject::create("juice_entry", customer->child("order"));
    entry->setTag("newcoffee");
    fc::GameObject* juice = fc::Resources::instantiate("breakFast_special/juice", fc::Vec3{3, -2.2f});
    wait(6.1);
    // The two values differ so that a bonus shows whom it went to: 79 + 20 = 99 for the owner of
    // the entry, while 40 stays 40.
    patience(passedBy) = 40;
    patience(customer) = 79;
    // Touching both, the juice's target stays the entry; the customer passed by last is not its owner.
    auto* item = juice->getComponent<drink_new>();
    const std::string charge = chargeLabel();
    // The contacts are sent by hand to fix their order. The owner comes first and the other
    // customer last, so a juice that simply kept its latest contact would pick the wrong one.
    item->onContactStay(*customer->getComponent<fc::BoxCollider2D>());
    item->onContactStay(*passedBy->getComponent<fc::BoxCollider2D>());
    item->onPointerUp();
    EXPECT_EQ(entry->tag(), "ordered+juice");
    EXPECT_FALSE(entry->activeSelf());
    EXPECT_FALSE(juice->activeSelf());
    EXPECT_FLOAT_EQ(patience(customer), 99);
    EXPECT_FLOAT_EQ(patience(passedBy), 40);
    EXPECT_EQ(chargeLabel(), charge);
}

TEST_F(SpareDrinks, TheSecondColdDrinkMachineMakesOneCupAndNoMore) {
    fc::Prefs::setInt("DrinkMachine_quantity", 1);
    open();
    fc::GameObject* spare = fc::GameObject::create("spare_beer");
    spare->setPosition({-0.2f, -1.2f});
    spare->addComponent<fc::BoxCollider2D>()->size = {0.5f, 0.4f, 0};
    auto* gen = spare->addComponent<newcoffee_gen>();
    // The new machine gets one step to set itself up before it is tapped.
    game->step();
    EXPECT_FALSE(game->active("beer_place1/beer_anim"));
    tap("spare_beer");
    fc::GameObject* cup = gen->cup.get();
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->name(), "beer");
    EXPECT_EQ(cup->tag(), "order+beer");
    EXPECT_TRUE(cup->position() == obj("beer_place1")->position());
    EXPECT_EQ(obj("beer_place1")->tag(), "filled");
    // The cup is removed so that it cannot be what blocks the second tap: the machine stays spent
    // even with its cup gone.
    fc::GameObject::destroy(cup);
    game->step();
    tap("spare_beer");
    EXPECT_EQ(gen->cup.get(), nullptr);
}

}  // namespace
