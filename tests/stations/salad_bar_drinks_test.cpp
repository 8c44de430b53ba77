/*
 * Checks the salad bar's tea and hot tea machines, its candies and the candy shop that opens
 * during play. A cup lives under level_1 and is tied to its machine only by position, so cupAt()
 * stands behind most checks on drinks. A drink has to be ready before it can be dragged, and the
 * tests wait past its making time before serving or binning it. Candies come from a stored count
 * that serving lowers and the shop raises.
 */
#include "SaladBarFixture.h"
#include "platform/engine/Time.h"

namespace {

fc::GameObject* cupAt(GameHarness& game, const std::string& machine) {
    fc::GameObject* place = game.object(machine).child("place");
    for (fc::GameObject* c : game.object("level_1").children()) {
        // Compares in the plane only and allows a small gap: a squared distance under 0.0001 means
        // closer than 0.01. Null means that no cup stands there.
        fc::Vec3 d = c->position() - place->position();
        if (d.x * d.x + d.y * d.y < 1e-4f) return c;
    }
    return nullptr;
}

TEST_F(SaladBar, ATeaIsReadyAfterItsTimeAndIsKnownAsTeaOnlyThen) {
    open(2, {0}, {8});
    fc::GameObject* a = seated(1);
    tap("tea_place1");
    fc::GameObject* cup = cupAt(*game, "tea_place1");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->name(), "tea1");
    EXPECT_EQ(game->tag("tea_place1"), "filled");
    // A cup that is not ready does not move.
    player->dragOnto(cup, a);
    EXPECT_EQ(entry(a, "tea")->tag(), "order");
    // After 9.6 seconds the cup is still tea1; at 9.6 + 0.4 = 10 it is tea and can be served.
    wait(9.6);
    EXPECT_EQ(cup->name(), "tea1");
    wait(0.4);  // making time 9 at the first upgrade level: ready a second later
    EXPECT_EQ(cup->name(), "tea");
    EXPECT_EQ(picture(cup), "tea_ready");
    EXPECT_TRUE(game->active("tea_place1/teaM/green_light"));
    EXPECT_EQ(timesPlayed("foodReady"), 1);
    player->dragOnto(cup, a);
    EXPECT_EQ(entry(a, "tea")->tag(), "ordered");
    // The cup has gone from the machine before the next tap, so the cup found after it is a new
    // one.
    wait(0.3);
    EXPECT_EQ(cupAt(*game, "tea_place1"), nullptr);
    // The machine is free again at the next tap.
    tap("tea_place1");
    EXPECT_NE(cupAt(*game, "tea_place1"), nullptr);
}

TEST_F(SaladBar, TeaMachinesAnswerAsFarAsTheyAreBought) {
    fc::Prefs::setInt("teaCount_saladBar", 2);
    open();
    // The third machine is shown by hand: with two bought, it must give no cup even when it can be
    // seen and tapped.
    obj("tea_place3")->setActive(true);
    tap("tea_place2");
    tap("tea_place3");
    tap("hotTea_place");
    EXPECT_NE(cupAt(*game, "tea_place2"), nullptr);
    EXPECT_EQ(cupAt(*game, "tea_place3"), nullptr);
    EXPECT_EQ(cupAt(*game, "beer_place1"), nullptr);
}

TEST_F(SaladBar, HotTeaPoursFromTheKettleAndServes) {
    fc::Prefs::setInt("hotTeaCount_saladBar", 1);
    open(2, {0}, {9});
    fc::GameObject* a = seated(1);
    tap("hotTea_place");
    fc::GameObject* cup = cupAt(*game, "hotTea_place");
    ASSERT_NE(cup, nullptr);
    // With T = 9 the pour starts at 9 - 2 + 1 = 8 seconds, so at 8.1 the kettle is up and the cup
    // not yet ready. At 8.1 + 2.2 = 10.3 the cup is ready and the kettle down again.
    wait(8.1);  // the pour starts at T - 2 + 1 seconds
    EXPECT_TRUE(game->component<fc::Animator>("hotTea_place/kettle").getBool("up"));
    EXPECT_NE(picture(cup), "hottea_ready");
    wait(2.2);
    EXPECT_EQ(picture(cup), "hottea_ready");
    EXPECT_FALSE(game->component<fc::Animator>("hotTea_place/kettle").getBool("up"));
    player->dragOnto(cup, a);
    EXPECT_EQ(entry(a, "hotTea")->tag(), "ordered");
}

TEST_F(SaladBar, ACupForAnotherDrinkIsRefusedAndGlidesBack) {
    fc::Prefs::setInt("hotTeaCount_saladBar", 1);
    open(2, {0}, {8});
    fc::GameObject* a = seated(1);
    tap("hotTea_place");
    fc::GameObject* cup = cupAt(*game, "hotTea_place");
    wait(10.5);
    // Taken when the cup is ready and at rest, since the cup must come back to exactly this
    // position.
    const fc::Vec3 home = cup->position();
    player->dragOnto(cup, a);
    EXPECT_EQ(timesPlayed("invalidItemTouch"), 1);
    wait(1);
    EXPECT_EQ(cup->position(), home);
    EXPECT_EQ(entry(a, "tea")->tag(), "order");
}

TEST_F(SaladBar, ACupOnTheDustbinCostsFive) {
    open();
    tap("tea_place1");
    wait(10.2);
    // The cup is ready after 10.2 seconds; before that it could not be dragged to the dustbin.
    player->dragOnto(cupAt(*game, "tea_place1"), obj("dustBin"));
    game->step(2);
    EXPECT_EQ(game->label("tips/tip5/tip"), "5");
}

// ---- candies -------------------------------------------------------------------------------------

TEST_F(SaladBar, ABoughtCandyInStockLiesOnItsBowlAndServingTakesAPortion) {
    fc::Prefs::setInt("isCandy1_Bought_saladBar", 1);
    // One portion in stock: the bowl starts full, and serving brings the count to 0, after which
    // the candy is gone and the bowl shows its empty picture.
    fc::Prefs::setInt("isCandy1_count_saladBar", 1);
    open(2, {0}, {4});
    fc::GameObject* a = seated(1);
    fc::GameObject* candy = obj("candy1_Bowl/candy1");
    EXPECT_EQ(picture(obj("candy1_Bowl")), "candy1_bowl_full");
    player->dragOnto(candy, a);
    EXPECT_EQ(entry(a, "candy1")->tag(), "ordered");
    EXPECT_EQ(game->prefInt("isCandy1_count_saladBar"), 0);
    EXPECT_EQ(game->prefInt("PuddingsServe_customerCount"), 1);
    wait(0.3);
    EXPECT_FALSE(game->exists("candy1_Bowl/candy1"));
    EXPECT_EQ(picture(obj("candy1_Bowl")), "candy_bowl_empty");
}

TEST_F(SaladBar, ACandyNotBoughtIsNeverLaidOut) {
    fc::Prefs::setInt("isCandy3_count_saladBar", 5);
    open();
    // There is stock but no purchase, and the bowl is shown by hand, so only the missing purchase
    // can keep it bare. Its picture is candy_bowl, not the candy_bowl_empty of a bought bowl that
    // has run out.
    obj("candy3_Bowl")->setActive(true);
    game->step(2);
    EXPECT_FALSE(game->exists("candy3_Bowl/candy3"));
    EXPECT_EQ(picture(obj("candy3_Bowl")), "candy_bowl");
}

// The in-play candy shop leaves at least one coin.
struct ShopCase {
    // The price is 99: with 100 coins one is left and the sale goes through, while 99 would leave
    // none and is refused.
    int coins;
    bool bought;
};

class SaladBarCandyShop : public SaladBar, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(SaladBarCandyShop, SellsNineCandiesFor99) {
    fc::Prefs::setInt("Total_Cash", GetParam().coins);
    fc::Prefs::setInt("isCandy2_count_saladBar", 0);
    open();
    tap("InGamePanel/PuddingBtn");
    // Opening the shop stops the game's clock, so no time passes for the customers while it is
    // open.
    EXPECT_EQ(fc::Time::timeScale(), 0.0f);
    tap("PuddingBuy_inGame/prompt2/Page_2/buy candy2");
    EXPECT_EQ(game->prefInt("isCandy2_count_saladBar"), GetParam().bought ? 9 : 0);
    EXPECT_EQ(game->prefInt("Total_Cash"), GetParam().bought ? GetParam().coins - 99 : GetParam().coins);
    // The no-coin animation shows only on a refusal, when stock and coins must both stay as they
    // were.
    EXPECT_EQ(game->active("PuddingBuy_inGame/prompt2/Page_2/buy candy2/No_coinAnim"), !GetParam().bought);
}

// Names the cases Coins99 and Coins100, so a failure tells which side of the limit broke.
INSTANTIATE_TEST_SUITE_P(Coins, SaladBarCandyShop, ::testing::Values(ShopCase{99, false}, ShopCase{100, true}),
                         [](const auto& info) { return "Coins" + std::to_string(info.param.coins); });

}  // namespace
