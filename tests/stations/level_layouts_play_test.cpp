#include <gtest/gtest.h>
#include <ostream>

#include "core/manager.h"
#include "customers/onCashClick.h"
#include "levels/loadLevels.h"
#include "platform/prefs/Prefs.h"
#include "support/GameHarness.h"
#include "support/TestPlayer.h"

namespace {

// One level of each seat layout, played with every machine, topping, plate and dessert bought.
struct Layout {
    int level;
    int upgrades;  // the later levels' targets need upgraded prices
};
inline void PrintTo(const Layout& l, std::ostream* os) { *os << "level" << l.level << "_upgrades" << l.upgrades; }

class LevelLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(LevelLayouts, AreWonByPlayWithEverythingBought) {
    HarnessOptions o;
    o.bootstrap = true;
    GameHarness game(o);
    buyEverythingInBreakfastBar(GetParam().upgrades);
    game.setStatic("level.selected_level", std::to_string(GetParam().level));
    game.load("mode1_new");
    TestPlayer player(game);
    TestPlayer::Result r = player.playLevel(400);
    std::string log;
    for (auto& a : player.actions()) log += a + "\n";
    log += "level cash " + std::to_string(onCashClick::currentCashAmount) + " of " +
           std::to_string(manager::levelTarget) + "\n";
    EXPECT_EQ(r, TestPlayer::Result::Won) << log;
    // Every dish ordered was made at its station and carried over.
    EXPECT_EQ(player.dishesServed(), player.dishesOrdered()) << log;
    EXPECT_EQ(player.binned(), 0) << log;
}

// Level 50 orders all twelve dishes.
INSTANTIATE_TEST_SUITE_P(OneLevelPerSeatLayout, LevelLayouts,
                         ::testing::Values(Layout{2, 0}, Layout{5, 0}, Layout{10, 0}, Layout{20, 1}, Layout{40, 3},
                                           Layout{50, 4}));

}  // namespace
