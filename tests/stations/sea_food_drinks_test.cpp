/*
 * Plays the drinks and candy side of the sea food counter through taps and drags on an opened
 * level, then reads the result from tags, pictures, labels and saved keys. Keys that decide what
 * the scene shows are written before the level opens, while stock and counts are also changed
 * mid-level to show that the counter follows them. Tests about juice and candy start with
 * openCounter, which buys everything and can keep customers away. The later tests open a level
 * directly and cover what purchases show, how keys are seeded, the patience bar and the bill.
 */
#include "SeaFoodFixture.h"
#include "customers/customers_forth.h"
#include "customers/onCashClick_forth.h"
#include "platform/engine/RenderList.h"
#include "platform/engine/Time.h"
#include "stations/drinks/NamedCandyDrag.h"
#include "stations/drinks/coffee_tea_generate_forth.h"
#include "stations/drinks/drinksFunctionality_forth.h"
#include "stations/drinks/puddingGenerator_forth.h"

namespace {

// Juice machines, candy bowls, the candy shop and what the scene shows of the purchases.
class SeaFoodCounter : public SeaFood {
protected:
    // Buys first and opens afterwards, so the level starts with the purchases in place. The 5 is
    // the stock of each candy that the tests below count from. Without customers nobody can take a
    // drink or change the cash while a test is timing something.
    void openCounter(bool customers = false, int upgrades = 0) {
        buyEverythingInSeaFood(upgrades, 5);
        open(23);
        if (!customers) fc::setActive(game->find("customerGenerator"), false);
    }
    // Null while the machine has no cup, both before its first pour and after its juice was
    // served, so tests use it to tell a free machine from a busy one.
    fc::GameObject* cup(int machine) {
        return game->component<coffee_tea_generate_forth>("teaGenerator/tea_place" + std::to_string(machine)).cup.get();
    }
};

// Making time and fill speed go together: seconds times speed stays near 4 (9 x 0.45 = 4.05, 8 x
// 0.5 = 4, 4 x 1.0 = 4), so the glass fills in step with the wait at each upgrade.
struct JuiceTime {
    int upgrade;
    int seconds;
    float speed;  // 0: the template's own
};

class JuiceTimes : public SeaFoodCounter, public ::testing::WithParamInterface<JuiceTime> {};

// Follows one juice from the tap to ready, checking the machine's tag and animation as well as the
// cup, since the two must change together.
TEST_P(JuiceTimes, AJuiceIsReadyAfterItsMakingTimeAndFillsAtItsSpeed) {
    const JuiceTime& c = GetParam();
    openCounter(false, c.upgrade);
    tap("teaGenerator/tea_place1");
    fc::GameObject* j = cup(1);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->name(), "juice1");
    EXPECT_EQ(j->parent()->name(), "level_1");
    EXPECT_EQ(obj("teaGenerator/tea_place1")->tag(), "filled");
    EXPECT_TRUE(game->active("teaGenerator/tea_place1/tea_anim"));
    auto* fill = j->child("filling_anim")->getComponent<fc::Animator>();
    EXPECT_FLOAT_EQ(fill->getFloat("speed"), c.speed);
    // Brackets the moment of readiness: for 9 seconds the juice is looked at after 8.9, when it
    // must not be ready, and after 9.1, when it must be.
    wait(c.seconds - 0.1);
    EXPECT_FALSE(j->getComponent<drinksFunctionality_forth>()->isDrinkReady);
    wait(0.2);
    EXPECT_TRUE(j->getComponent<drinksFunctionality_forth>()->isDrinkReady);
    EXPECT_EQ(picture(j), "juice1_ready");
    EXPECT_FALSE(game->active("teaGenerator/tea_place1/tea_anim"));
    EXPECT_TRUE(game->active("teaGenerator/tea_place1/moving_layer/handle_off"));
    EXPECT_FALSE(game->active("teaGenerator/tea_place1/moving_layer/handle_on"));
}

INSTANTIATE_TEST_SUITE_P(Upgrades, JuiceTimes,
                         ::testing::Values(JuiceTime{0, 9, 0.45f}, JuiceTime{1, 8, 0.5f}, JuiceTime{4, 4, 1.0f}),
                         [](const auto& info) { return "upgrade" + std::to_string(info.param.upgrade); });

// A second tap must leave the very same cup in place, hence the comparison of pointers.
TEST_F(SeaFoodCounter, ABusyMachinePoursNothingAndTheSecondNeedsItsPurchase) {
    openCounter();
    tap("teaGenerator/tea_place1");
    fc::GameObject* first = cup(1);
    tap("teaGenerator/tea_place1");
    EXPECT_EQ(cup(1), first);
    // The count is lowered after the level has opened, so the refusal has to come from the key as
    // it stands at the tap. With the count at 2 the same tap pours.
    fc::Prefs::setInt("tea_count_forth", 1);
    tap("teaGenerator/tea_place2");
    EXPECT_EQ(cup(2), nullptr);
    fc::Prefs::setInt("tea_count_forth", 2);
    tap("teaGenerator/tea_place2");
    ASSERT_NE(cup(2), nullptr);
    EXPECT_EQ(cup(2)->name(), "juice2");
}

// The wrong juice is tried first, then the right one, on a customer who wants only juice2. The
// refusal must leave the whole order waiting, or the second drag would prove nothing.
TEST_F(SeaFoodCounter, AJuiceServesOnlyItsOwnKindAndFreesItsMachine) {
    openCounter(true, 4);
    auto seated = seatedCustomers(1);
    ASSERT_EQ(seated.size(), 1u);
    orderOnly(seated[0], {"juice2"});
    tap("teaGenerator/tea_place1");
    tap("teaGenerator/tea_place2");
    // At upgrade 4 a juice takes 4 seconds, so both cups are ready by now.
    wait(4.1);
    fc::GameObject* one = cup(1);
    player->dragOnto(one, seated[0]);
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    for (fc::GameObject* e : entries(seated[0])) EXPECT_EQ(e->tag(), "order");
    // Taken just before the serve; only a gain from the serve itself can lift patience above it.
    const float before = patience(seated[0]);
    player->dragOnto(cup(2), seated[0]);
    EXPECT_EQ(entries(seated[0]).back()->tag(), "ordered");
    EXPECT_GT(patience(seated[0]), before);
    // The served cup needs a moment to go. Only then is the machine free, which the next tap
    // proves by pouring again.
    wait(0.3);
    EXPECT_EQ(cup(2), nullptr);
    tap("teaGenerator/tea_place2");
    EXPECT_NE(cup(2), nullptr);
}

// A held juice is 0.2 larger on each axis and goes back to its resting size on release. The second
// round matters: growth left over from the first press would show there as 0.4.
TEST_F(SeaFoodCounter, PressingAReadyJuiceAgainDoesNotGrowItFurther) {
    openCounter(false, 4);
    tap("teaGenerator/tea_place1");
    fc::GameObject* j = cup(1);
    const fc::Vec3 rest = j->localScale();
    holdAt(j, j->position());  // not ready yet: a press leaves it as it is
    EXPECT_EQ(j->localScale(), rest);
    letGo();
    wait(4.1);
    for (int i = 0; i < 2; ++i) {
        holdAt(j, j->position());
        EXPECT_EQ(j->localScale(), (rest + fc::Vec3{0.2f, 0.2f, 0.2f}));
        letGo();
        EXPECT_EQ(j->localScale(), rest);
    }
}

// The charge shows on the label at once, but the cash is read a second later, when it has been
// taken: 9 - 5 = 4.
TEST_F(SeaFoodCounter, ABinnedJuiceCostsFive) {
    openCounter(false, 4);
    onCashClick_forth::currentCashAmount = 9;
    tap("teaGenerator/tea_place1");
    wait(4.1);
    player->dragOnto(cup(1), obj("dustBin"));
    EXPECT_EQ(chargeLabel(), "5");
    wait(1);
    EXPECT_EQ(onCashClick_forth::currentCashAmount, 4);
}

// Serving one candy2 takes the stock from 5 to 4, and the bowl then lays out another.
TEST_F(SeaFoodCounter, ACandyServedTakesAPortionAndTheBowlLaysOutTheNext) {
    openCounter(true);
    auto seated = seatedCustomers(1);
    ASSERT_EQ(seated.size(), 1u);
    orderOnly(seated[0], {"candy2"});
    // One short of fifty, so this single serve is the one that reaches the limit.
    fc::Prefs::setInt("PuddingsServe_customerCount", 49);
    fc::GameObject* c = game->component<puddingGenerator_forth>("candy2_Bowl").candy2.get();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "candy2");
    // Kept now because the served candy may be destroyed, and a new object could be given the same
    // address. A serial tells the two apart where a pointer might not.
    const uint64_t first = c->serial();
    player->dragOnto(c, seated[0]);
    EXPECT_EQ(entries(seated[0]).back()->tag(), "ordered");
    EXPECT_EQ(game->prefInt("isCandy2_count_forth"), 4);
    EXPECT_EQ(game->prefInt("PuddingsServe_customerCount"), 0);  // the fiftieth resets the count
    wait(0.2);
    fc::GameObject* next = game->component<puddingGenerator_forth>("candy2_Bowl").candy2.get();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->serial(), first);
}

// The candy keeps its name, which is what the order is matched by, but is given a type that is not
// its own. It still serves, yet the stock stays at 5 and the serve count at 0.
TEST_F(SeaFoodCounter, AnItemOfAnotherTypeServesWithoutTouchingTheStockAndStaysInSight) {
    openCounter(true);
    auto seated = seatedCustomers(1);
    ASSERT_EQ(seated.size(), 1u);
    orderOnly(seated[0], {"candy1"});
    fc::GameObject* c = game->component<puddingGenerator_forth>("candy1_Bowl").candy1.get();
    ASSERT_NE(c, nullptr);
    c->getComponent<NamedCandyDrag>()->puddingType = 2;
    // Let go over no customer, so the candy has to travel back to its bowl.
    holdAt(c, {0, 0.5f, 0});
    letGo();
    // The flight home must be over before the next drag picks the candy up.
    ASSERT_TRUE(waitUntil([&] { return !c->getComponent<NamedCandyDrag>()->serve.isReturnBack; }, 2));
    EXPECT_TRUE(pictureShown(c));
    player->dragOnto(c, seated[0]);
    EXPECT_EQ(entries(seated[0]).back()->tag(), "ordered");
    EXPECT_EQ(game->prefInt("isCandy1_count_forth"), 5);
    EXPECT_EQ(game->prefInt("PuddingsServe_customerCount"), 0);
}

// The sign follows the two stock keys: only candy2 left shows the lollipop, neither shows none,
// and both show both.
TEST_F(SeaFoodCounter, ABowlWithoutStockLaysNothingAndTheSignSaysWhatIsLeft) {
    openCounter();
    fc::Prefs::setInt("isCandy1_count_forth", 0);
    // Takes away the candy already laid out, so an empty bowl is down to the missing stock alone.
    fc::GameObject::destroy(game->component<puddingGenerator_forth>("candy1_Bowl").candy1.get());
    game->step(2);
    EXPECT_EQ(game->component<puddingGenerator_forth>("candy1_Bowl").candy1.get(), nullptr);
    EXPECT_EQ(picture(obj("candySign")), "sign_lollipop");
    fc::Prefs::setInt("isCandy2_count_forth", 0);
    game->step();
    EXPECT_EQ(picture(obj("candySign")), "sign_none");
    // Restocking is enough for the bowl to lay a candy again within one step, with no reopening of
    // the level.
    fc::Prefs::setInt("isCandy1_count_forth", 3);
    fc::Prefs::setInt("isCandy2_count_forth", 3);
    game->step();
    EXPECT_EQ(picture(obj("candySign")), "sign_both");
    EXPECT_NE(game->component<puddingGenerator_forth>("candy1_Bowl").candy1.get(), nullptr);
}

// The purse must hold more than the price: 250 is refused with the no-coin animation, while 251
// buys and leaves 1. Nine candies on top of the 5 in stock make 14. The game stands still while
// the shop is open and runs again once it is closed.
TEST_F(SeaFoodCounter, TheCandyShopSellsNineForTwoHundredFiftyLeavingOneCoin) {
    openCounter();
    tap("InGamePanel/PuddingBtn");
    EXPECT_EQ(fc::Time::timeScale(), 0.0f);
    EXPECT_EQ(game->label("PuddingBuy_inGame/prompt2/Page_2/buy candy1/Badge/BadgeLabel"), "5");
    fc::Prefs::setInt("Total_Cash", 250);
    tap("PuddingBuy_inGame/prompt2/Page_2/buy candy1");
    EXPECT_EQ(game->prefInt("Total_Cash"), 250);
    EXPECT_TRUE(game->active("PuddingBuy_inGame/prompt2/Page_2/buy candy1/No_coinAnim"));
    fc::Prefs::setInt("Total_Cash", 251);
    tap("PuddingBuy_inGame/prompt2/Page_2/buy candy2");
    EXPECT_EQ(game->prefInt("Total_Cash"), 1);
    EXPECT_EQ(game->prefInt("isCandy2_count_forth"), 14);
    EXPECT_EQ(game->label("PuddingBuy_inGame/prompt2/Page_2/buy candy2/Badge/BadgeLabel"), "14");
    tap("PuddingBuy_inGame/close");
    EXPECT_EQ(fc::Time::timeScale(), 1.0f);
}

// One key to write and one object to look at. A null key writes nothing, so such a row checks what
// a fresh install or the other rows' keys do to its object.
struct Shown {
    const char* key;
    int value;
    const char* path;
    bool active;
};

class SeaFoodPurchasesShown : public SeaFood, public ::testing::WithParamInterface<std::vector<Shown>> {};

// What the shop sold decides what the counter shows.
TEST_P(SeaFoodPurchasesShown, TheSceneShowsWhatIsBought) {
    // All keys of the case are written before the level opens, so a row's object can depend on a
    // key from any other row.
    for (const Shown& s : GetParam())
        if (s.key) fc::Prefs::setInt(s.key, s.value);
    open(2);
    for (const Shown& s : GetParam()) EXPECT_EQ(game->active(s.path), s.active) << s.path;
}

// The counts unlock from the first place upward: pizza_count_forth at 2 clears place_lock1 and
// place_lock2 but leaves place_lock3, and plateCount_forth at 3 clears plate_lock3 but leaves
// plate_lock4. The first case writes no keys and shows the starting counter.
INSTANTIATE_TEST_SUITE_P(
    Keys, SeaFoodPurchasesShown,
    ::testing::Values(std::vector<Shown>{{nullptr, 0, "boilingPot/pot1", true},
                                         {nullptr, 0, "boilingPot/pot2", false},
                                         {nullptr, 0, "seaFoods/food2", false},
                                         {nullptr, 0, "pizzaData", false},
                                         {nullptr, 0, "pizzalock", true},
                                         {nullptr, 0, "teaGenerator/tea_place2", false},
                                         {nullptr, 0, "Plates_Parent/plate_lock2", true},
                                         {nullptr, 0, "seaFoodToppings/topping_lock1", true}},
                      std::vector<Shown>{{"pizza_count_forth", 2, "pizzaData", true},
                                         {nullptr, 0, "pizzalock", false},
                                         {nullptr, 0, "pizzaPlaces/place_lock1", false},
                                         {nullptr, 0, "pizzaPlaces/place_lock2", false},
                                         {nullptr, 0, "pizzaPlaces/place_lock3", true}},
                      std::vector<Shown>{{"tea_count_forth", 2, "teaGenerator/tea_place2", true},
                                         {"potCount_forth", 2, "boilingPot/pot2", true},
                                         {nullptr, 0, "boilingPot/pot3", false},
                                         {"plateCount_forth", 3, "Plates_Parent/plate_lock3", false},
                                         {nullptr, 0, "Plates_Parent/plate_lock4", true},
                                         {"isTopping2Bought_forth", 1, "seaFoodToppings/topping2", true},
                                         {nullptr, 0, "seaFoodToppings/topping_lock2", false},
                                         {"isfood3Bought_forth", 1, "seaFoods/food3", true},
                                         {"ispizzaTop3_Bought_forth", 1, "pizzaToppings/pizza_topping_lock3", false}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The two keys are repaired in both directions. A count of 2 without the flag sets the flag; the
// second half relies on that flag still being set, so a count of 0 is raised to 1.
TEST_F(SeaFood, AnOvenCountWithoutItsFlagBringsTheFlagIntoLine) {
    fc::Prefs::setInt("pizza_count_forth", 2);
    open(2);
    EXPECT_EQ(game->prefInt("ispizzaMachine_Bought_forth"), 1);
    fc::Prefs::setInt("pizza_count_forth", 0);
    open(2);
    EXPECT_EQ(game->prefInt("pizza_count_forth"), 1);
}

// The last check asks only whether the key exists, because a stored 0 could not be told from a
// missing key by its value.
TEST_F(SeaFood, AFreshInstallSeedsTheRestaurantsKeys) {
    open(1);
    EXPECT_EQ(game->prefInt("tea_count_forth"), 1);
    EXPECT_EQ(game->prefInt("potCount_forth"), 1);
    EXPECT_EQ(game->prefInt("plateCount_forth"), 1);
    EXPECT_EQ(game->prefInt("pizzaBurningTime_forth"), 8);
    EXPECT_EQ(game->prefInt("potCookingTime_forth"), 8);  // from the pots' first level
    EXPECT_EQ(game->prefInt("potBurningTime_forth"), 10);
    EXPECT_TRUE(game->hasPref("isCandy2_Bought_forth"));
}

// Two values drive the bar separately: tt turns the dial and currentTym picks the colour, so each
// is set by hand while the other is left alone.
TEST_F(SeaFood, APatienceBarTurnsItsDialAndColoursWithTheMood) {
    open(1);
    auto seated = seatedCustomers(1);
    ASSERT_EQ(seated.size(), 1u);
    auto& c = *seated[0]->getComponent<customers_forth>();
    fc::GameObject* bar = c.tymBar.get();
    ASSERT_NE(bar, nullptr);
    wait(2);
    EXPECT_GT(c.tt, 0.0f);
    EXPECT_GT(c.frontBarAngle, 0.0f);
    // The dial's picture is what turns, and it is drawn turned.
    EXPECT_FLOAT_EQ(bar->child("FrontBar")->localAngle(), c.frontBarAngle);
    // The angle is also looked up among the items handed to the renderer, since an object can hold
    // an angle that never reaches the screen.
    bool drawnTurned = false;
    for (const fc::DrawItem& d : fc::collectDrawItems())
        if (d.object == bar->child("FrontBar")) drawnTurned = d.angle == c.frontBarAngle;
    EXPECT_TRUE(drawnTurned);
    // Past 75 degrees it keeps its last turn.
    const float kept = c.frontBarAngle;
    // Far beyond the dial's range, so the angle must stay at the value kept above.
    c.tt = 1000;
    game->step();
    EXPECT_FLOAT_EQ(bar->child("FrontBar")->localAngle(), kept);
    c.tt = 0.01f;
    EXPECT_EQ(picture(bar->childAt(0)), "bar_green");
    // The colour changes on the next step: 50 gives yellow and 15 gives red.
    c.currentTym = 50;
    game->step();
    EXPECT_EQ(picture(bar->childAt(0)), "bar_yellow");
    c.currentTym = 15;
    game->step();
    EXPECT_EQ(picture(bar->childAt(0)), "bar_red");
}

// The entries are tagged as served by hand, so no pizza has to be baked. Each pizzaBase costs 40,
// so two served entries would bill 80.
TEST_F(SeaFood, ACustomerBillsItsServedEntriesByTheSeaFoodPrices) {
    open(1);
    auto seated = seatedCustomers(1);
    ASSERT_EQ(seated.size(), 1u);
    auto& c = *seated[0]->getComponent<customers_forth>();
    orderOnly(seated[0], {"pizzaBase"});
    for (fc::GameObject* e : entries(seated[0])) e->setTag("ordered");
    c.currentTym = 90;
    c.chkAmount();
    EXPECT_EQ(c.totalAmount, 40 * static_cast<int>(entries(seated[0]).size()));
}

}  // namespace
