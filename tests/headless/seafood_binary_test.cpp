#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

// The sea-food restaurant opens from the command line at a chosen level, as it does until its level screen exists.
TEST(SeaFoodFromTheCommandLine, OpensTheChosenLevelAndAFoodSourceFillsAPot) {
    auto r = runGame(
        {"--headless", "--scene", "forth_gamePlay", "--static", "level_forth.selected_level=8", "--script", "-"},
        "expect scene forth_gamePlay\n"
        "expect label remaingCustomer 11\n"
        "expect label mint 01\n"
        "expect label sec 5\n"
        "expect tag boilingPot/pot1 empty\n"
        "tap seaFoods/food1\n"
        "expect tag boilingPot/pot1 filled\n"
        "wait 10\n"
        "expect tag customer3_1 filled\n");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

}  // namespace
