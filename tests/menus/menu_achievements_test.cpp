/*
 * Fills an achievement counter, opens a screen and checks that the counter was reported to the
 * host and set back to 0.
 */
#include "MenuFixture.h"

namespace {

// The chooser and the level screens catch up on the achievement counters when they open.
class MenuAchievements : public MenuTest {
protected:
    int steps(const std::string& id, const std::string& n) const {
        return host().count("CallUnlockIncrementalAchievements", {id, n});
    }
};

TEST_F(MenuAchievements, EveryScreenButTheCupcakeOneStepsAFilledBreakfastBarCounter) {
    for (const char* screen : {"main_home", "home", "levelScreen_saladbar", "levelScreen_forth"}) {
        SCOPED_TRACE(screen);
        PrefCodec::storeBool("isTestingId", true);
        fc::Prefs::setInt("loss_customerCount", 11);
        // The calls recorded for the previous screen would otherwise add to this one's count of 1.
        host().clear();
        open(screen);
        EXPECT_EQ(steps("achievement_lost_customers", "1"), 1);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(h->prefInt("loss_customerCount", -1), 0);
    }
}

TEST_F(MenuAchievements, TheCupcakeLevelScreenPassesItsCountersOnAsSteps) {
    PrefCodec::storeBool("isTestingId", true);
    fc::Prefs::setInt("customer_serveCount", 6);
    open("home_cupcake");
    // Here the counter's value itself is the step, 6, whereas the screens above turn 11 into a
    // single step of 1.
    EXPECT_EQ(steps("achievement_1000_customer_serve", "6"), 1);
    EXPECT_EQ(h->prefInt("customer_serveCount", -1), 0);
    EXPECT_TRUE(h->hasPref("continusNoLevelWin"));
}

}  // namespace
