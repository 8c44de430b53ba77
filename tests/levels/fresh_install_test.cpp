#include <gtest/gtest.h>

#include "support/GameProcess.h"

// The game opens on the breakfast bar's first level; a fresh install must start the tutorial there.
TEST(FreshInstall, TheFirstPlayStartsTheToastTutorial) {
    auto r = runGame({"--headless", "--scene", "mode1_new", "--script", "-"},
                     "wait 4\n"
                     "expect pref isTutorial 1\n"
                     "expect pref isCoffeeTutorial 0\n"
                     "expect active Panel_tutorial/tut_plateTap true\n");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST(FreshInstall, AFinishedTutorialIsNotStartedAgain) {
    auto r = runGame({"--headless", "--scene", "mode1_new", "--pref", "isTutorial=0", "--script", "-"},
                     "wait 4\n"
                     "expect pref isTutorial 0\n"
                     "expect active Panel_tutorial/tut_plateTap false\n");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}
