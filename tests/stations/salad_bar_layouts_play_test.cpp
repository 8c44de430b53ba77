#include <gtest/gtest.h>

#include <ostream>

#include "core/manager.h"
#include "customers/onCashClick_saladBar.h"
#include "support/GameHarness.h"
#include "support/SaladBarPlayer.h"
#include "support/SaladBarPurchases.h"

namespace {

std::string story(const SaladBarPlayer& player) {
    std::string log;
    for (auto& a : player.actions()) log += a + "\n";
    return log + "level cash " + std::to_string(onCashClick_saladBar::currentCashAmount) + " of " +
           std::to_string(manager::levelTarget) + "\n";
}

HarnessOptions bootstrapped() {
    HarnessOptions o;
    o.bootstrap = true;
    return o;
}

TEST(SaladBarPlay, FirstLevelIsWonFromAFreshInstall) {
    GameHarness game(bootstrapped());
    game.setStatic("level_saladBar.selected_level", "1");
    game.load("saladBar_gameplay");
    SaladBarPlayer player(game);
    EXPECT_EQ(player.playLevel(120), SaladBarPlayer::Result::Won) << story(player);
    EXPECT_EQ(player.dishesServed(), player.dishesOrdered()) << story(player);
}

// One level of each seat and item layout, played with every stove, plate, machine, filling and candy bought.
struct Layout {
    int level;
    int upgrades;  // the later levels' targets need upgraded prices
};
void PrintTo(const Layout& l, std::ostream* os) { *os << "level" << l.level << "_upgrades" << l.upgrades; }

class SaladBarLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(SaladBarLayouts, AreWonByPlayWithEverythingBought) {
    GameHarness game(bootstrapped());
    buyEverythingInSaladBar(GetParam().upgrades);
    game.setStatic("level_saladBar.selected_level", std::to_string(GetParam().level));
    game.load("saladBar_gameplay");
    SaladBarPlayer player(game);
    EXPECT_EQ(player.playLevel(600), SaladBarPlayer::Result::Won) << story(player);
    // Every dish ordered was made at its station and carried over.
    EXPECT_EQ(player.dishesServed(), player.dishesOrdered()) << story(player);
}

// Level 4 brings the salad filling, 11 hot tea, 16 noodles, 27 nachos, 31 fries, 45 the third candy; 60 is the last.
INSTANTIATE_TEST_SUITE_P(OneLevelPerLayout, SaladBarLayouts,
                         ::testing::Values(Layout{4, 0}, Layout{11, 0}, Layout{16, 0}, Layout{27, 1}, Layout{31, 1},
                                           Layout{45, 2}, Layout{60, 4}));

}  // namespace
