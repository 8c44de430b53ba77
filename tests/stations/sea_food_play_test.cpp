/*
 * Lets an automatic player work whole levels of the sea food restaurant, from a fresh install and
 * with everything bought, and expects each to be won in time. One test keeps customers away and
 * watches the player clear a burnt food by itself. On failure the player's log is printed, since
 * the outcome alone does not tell where play got stuck.
 */
#include "SeaFoodFixture.h"
#include "customers/onCashClick_forth.h"
#include "levels/loadLevels_forth.h"

namespace {

// Winning needs 120 in cash, and both a food and a juice must have been served, so a win from one
// station alone does not pass.
TEST_F(SeaFood, LevelOneIsWonFromAFreshInstall) {
    open(1);
    ASSERT_EQ(player->playLevel(120), SeaFoodPlayer::Result::Won) << log();
    EXPECT_GE(onCashClick_forth::currentCashAmount, 120);
    EXPECT_TRUE(player->dishesServed().count("food1")) << log();
    EXPECT_TRUE(player->dishesServed().count("juice1")) << log();
}

TEST_F(SeaFood, AFoodThatBurnsIsThrownAwayFreeByThePlayer) {
    open(2);
    fc::setActive(game->find("customerGenerator"), false);
    onCashClick_forth::currentCashAmount = 30;
    tap("seaFoods/food1");  // nobody will take it off in time
    fc::GameObject* pot = obj("boilingPot/pot1");
    // Each check lets the player make one move, so the wait itself drives the play. It ends on the
    // move that brings the binned count to 1.
    ASSERT_TRUE(waitUntil([&] { return player->act() && player->binned() == 1; }, 25)) << log();
    wait(0.5);
    EXPECT_EQ(game->find("level_1/food1"), nullptr);
    EXPECT_EQ(onCashClick_forth::currentCashAmount, 30);
    tap("seaFoods/food1");  // the pot is free again
    EXPECT_EQ(pot->tag(), "filled");
    EXPECT_NE(game->find("level_1/food1"), nullptr);
}

struct Layout {
    int level;
    int upgrades;
};

class SeaFoodLayouts : public SeaFood, public ::testing::WithParamInterface<Layout> {};

// Compares kinds of dish, not amounts: one serving of each dish ordered is enough.
TEST_P(SeaFoodLayouts, AreWonByPlayWithEverythingBought) {
    buyEverythingInSeaFood(GetParam().upgrades);
    open(GetParam().level);
    ASSERT_EQ(player->playLevel(420), SeaFoodPlayer::Result::Won)
        << "cash " << onCashClick_forth::currentCashAmount << "\n"
        << log();
    // Every dish the level's customers asked for was made and carried to them.
    for (const std::string& dish : player->dishesOrdered())
        EXPECT_TRUE(player->dishesServed().count(dish)) << dish << " was never served\n" << log();
}

// Test names are built from the level alone, so a level may appear only once in this list.
INSTANTIATE_TEST_SUITE_P(OneLevelPerBand, SeaFoodLayouts,
                         ::testing::Values(Layout{5, 4}, Layout{6, 4}, Layout{11, 4}, Layout{23, 4}, Layout{28, 4},
                                           Layout{60, 4}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace
