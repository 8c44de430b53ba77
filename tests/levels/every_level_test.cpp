/*
 * Runs one test per level and restaurant, filling a LevelOutcome and handing it to
 * expectWonUnlessKnown. The breakfast and salad bars share a template that builds its own harness,
 * while the other two use fixtures that already hold one. The order is the same in all four: buy,
 * open the level, read its figures, play, take the cash, wait two seconds, read the stars.
 */
#include <gtest/gtest.h>

#include <string>

#include "CupcakeLevelFixture.h"
#include "customers/onCashClick.h"
#include "customers/onCashClick_forth.h"
#include "customers/onCashClick_saladBar.h"
#include "stations/SeaFoodFixture.h"
#include "support/BreakfastPurchases.h"
#include "support/LevelOutcome.h"
#include "support/SaladBarPlayer.h"
#include "support/SaladBarPurchases.h"
#include "support/TestPlayer.h"

// Every level of every restaurant, opened with everything bought and every upgrade at its top, is won by
// taps and drags alone. Each test prints the level's figures and the stars it earned.
namespace {

// Longer than any level's clock: the players stop as soon as the result prompt shows.
constexpr double kPlaySeconds = 900;

std::string levelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

// Joins the player's actions, one per line, as the text passed along with the outcome.
template <class Player>
std::string story(const Player& player) {
    std::string s;
    for (const std::string& a : player.actions()) s += a + "\n";
    return s;
}

HarnessOptions bootstrapped() {
    HarnessOptions o;
    o.bootstrap = true;
    return o;
}

// Buys everything in a fresh install, opens the play scene at `level` and plays it to its result.
template <class Player>
void playWithEverythingBought(const char* restaurant, int level, void (*buyEverything)(), const char* selectedLevel,
                              const char* scene, const int& levelCash) {
    GameHarness game(bootstrapped());
    buyEverything();
    LevelOutcome o{.restaurant = restaurant, .level = level};
    // The selected level is set as text before the load, so the scene opens on it.
    game.setStatic(selectedLevel, std::to_string(level));
    game.load(scene);
    game.step();
    o.readFigures();
    Player player(game);
    o.won = player.playLevel(kPlaySeconds) == Player::Result::Won;
    // levelCash is a reference to the game's static counter, so this reads the cash after play; a
    // by-value parameter would hold the amount from before the level.
    o.cash = levelCash;
    game.advance(2);
    o.readStars(game);
    expectWonUnlessKnown(o, {}, story(player));
}

class BreakfastBarLevel : public ::testing::TestWithParam<int> {};

TEST_P(BreakfastBarLevel, IsWonByPlayWithEverythingBought) {
    // The lambda captures nothing, so it converts to the plain function pointer the template
    // takes.
    playWithEverythingBought<TestPlayer>(
        "breakfast bar", GetParam(), [] { buyEverythingInBreakfastBar(4); }, "level.selected_level", "mode1_new",
        onCashClick::currentCashAmount);
}

// Range leaves out its end value, so this covers levels 1 to 50; the other restaurants run 1 to
// 60.
INSTANTIATE_TEST_SUITE_P(All, BreakfastBarLevel, ::testing::Range(1, 51), levelName);

class SaladBarLevel : public ::testing::TestWithParam<int> {};

TEST_P(SaladBarLevel, IsWonByPlayWithEverythingBought) {
    playWithEverythingBought<SaladBarPlayer>(
        "salad bar", GetParam(), [] { buyEverythingInSaladBar(4); }, "level_saladBar.selected_level",
        "saladBar_gameplay", onCashClick_saladBar::currentCashAmount);
}

INSTANTIATE_TEST_SUITE_P(All, SaladBarLevel, ::testing::Range(1, 61), levelName);

// SeaFood already brings in testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SeaFoodLevel : public SeaFood, public ::testing::WithParamInterface<int> {};

TEST_P(SeaFoodLevel, IsWonByPlayWithEverythingBought) {
    buyEverythingInSeaFood(4);
    LevelOutcome o{.restaurant = "sea-food restaurant", .level = GetParam()};
    open(o.level);
    o.readFigures();
    o.won = player->playLevel(kPlaySeconds) == SeaFoodPlayer::Result::Won;
    o.cash = onCashClick_forth::currentCashAmount;
    wait(2);
    o.readStars(*game);
    expectWonUnlessKnown(o, {}, log());
}

INSTANTIATE_TEST_SUITE_P(All, SeaFoodLevel, ::testing::Range(1, 61), levelName);

class CupcakeShopLevel : public CupcakeLevel, public ::testing::WithParamInterface<int> {};

TEST_P(CupcakeShopLevel, IsWonByPlayWithEverythingBought) {
    buyEverythingInCupcakeShop(3);
    LevelOutcome o{.restaurant = "cupcake shop", .level = GetParam()};
    play(o.level);
    h->step();
    o.readFigures();
    CupcakePlayer player(*h);
    o.won = player.playLevel(kPlaySeconds) == CupcakePlayer::Result::Won;
    o.cash = onCashClickCupcake::currentCashAmount;
    h->advance(2);
    o.readStars(*h);
    // Reports counts instead of an action list: cupcakes served and binned by the player, and
    // customers lost by the game.
    expectWonUnlessKnown(o, {},
                         "served " + std::to_string(player.serves()) + ", binned " + std::to_string(player.binned()) +
                             ", lost " + std::to_string(customersCupcake::customerLost));
}

INSTANTIATE_TEST_SUITE_P(All, CupcakeShopLevel, ::testing::Range(1, 61), levelName);

}  // namespace
