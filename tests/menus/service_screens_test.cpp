#include <algorithm>
#include <string>

#include "MenuFixture.h"
#include "menus/engine.h"
#include "platform/engine/Input.h"
#include "services/LeaderboardScript_New.h"

namespace {

using Panel = fc::ServicesPanel;

// The leaderboard and achievement buttons of the chooser and the breakfast-bar level screen, and the screens
// the stand-in game services show for them.
class ServiceScreens : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        PrefCodec::storeBool("isTestingId", true);  // as the start-up stores it
        engine::isClouds = false;                   // the chooser without its intro
    }
    static fc::StandInGameServices& services() { return fc::StandInGameServices::standIn(); }
    static Panel& panel() { return services().panel(); }

    // A press and release at a point of the screen, where the player would click on the panel.
    void tapAt(const Panel::Rect& r) {
        fc::Input::press(r.x + r.w / 2, r.y + r.h / 2);
        h->step();
        fc::Input::release();
        h->step();
    }
    static const Panel::Row* row(const std::string& name) {
        const auto& rows = panel().rows();
        auto it = std::find_if(rows.begin(), rows.end(), [&](const Panel::Row& r) { return r.name == name; });
        return it == rows.end() ? nullptr : &*it;
    }
};

TEST_F(ServiceScreens, TheLeaderboardListsTheScoresSubmittedBestFirstAndKeepsEscFromTheChooser) {
    open("main_home");
    h->tap("TopBar/leaderBtn");
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(panel().kind(), Panel::Kind::Leaderboard);
    EXPECT_TRUE(panel().rows().empty());
    EXPECT_EQ(panel().note(), "No scores yet: a won level posts one.");
    tapAt(panel().closeButton());
    EXPECT_FALSE(panel().isOpen());

    auto lsn = LeaderboardScript_New::onEngine();
    lsn->submitScore(120);
    lsn->submitScore(450);
    services().submitScore("another_board", 999);
    h->tap("TopBar/leaderBtn");
    ASSERT_EQ(panel().rows().size(), 2u);
    EXPECT_EQ(panel().rows()[0].progress, "450");
    EXPECT_EQ(panel().rows()[1].progress, "120");

    // Esc closes the screen, not the game: the chooser's leave prompt stays shut until the next Esc.
    h->key();
    EXPECT_FALSE(panel().isOpen());
    EXPECT_FALSE(h->active("exit"));
    h->key();
    EXPECT_TRUE(h->active("exit"));
}

TEST_F(ServiceScreens, TheAchievementsShowWhatWasUnlockedAndHowFarEachCounterIsAndTakeEveryPress) {
    fc::Prefs::setInt("complete_1Level", 1);      // level 1 won: the level screen reports its three achievements
    fc::Prefs::setInt("customer_serveCount", 7);  // three more to the perfect chef
    fc::Prefs::setInt("loss_customerCount", 23);  // one step of the lost customers, and the counter starts again
    open("home");
    h->tap("TopBar/achievementBtn");
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(panel().kind(), Panel::Kind::Achievements);
    EXPECT_EQ(panel().rows().size(), 41u);
    EXPECT_EQ(panel().note(), "3 of 41 unlocked");
    struct Expect {
        const char* name;
        const char* progress;
        bool done;
    };
    const Expect expected[] = {
        {"New customer", "Unlocked", true},
        // Won too, but only the cupcake shop's screen reports it.
        {"Training complete (cupcake shop)", "Reached (win level 1), not reported yet", false},
        {"Perfect chef", "customers served: 7 of 10", false},
        {"Lost customers", "1 step; customers lost: 0 of 10 to the next", false},
        {"100 unexpected coins", "To do: end a level 100 coins over its full bar", false},
        {"1000 customers served", "0 of 1000 customers served (7 more to count)", false},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.name);
        const Panel::Row* r = row(e.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->progress, e.progress);
        EXPECT_EQ(r->done, e.done);
    }

    // The screen takes every press: the buttons underneath do nothing while it is open.
    h->tap("TopBar/leaderBtn");
    h->tap("back_btn");
    h->step(30);
    EXPECT_EQ(services().leaderboardShown(), 0);
    EXPECT_EQ(h->scene(), "home");
    EXPECT_EQ(panel().kind(), Panel::Kind::Achievements);

    ASSERT_EQ(panel().pages(), 3);
    EXPECT_EQ(panel().pageRows().front().name, "New customer");
    tapAt(Panel::kNext);
    tapAt(Panel::kNext);
    tapAt(Panel::kNext);
    EXPECT_EQ(panel().page(), 2);
    EXPECT_EQ(panel().pageRows().size(), 9u);
    tapAt(Panel::kPrevious);
    EXPECT_EQ(panel().page(), 1);

    tapAt(panel().closeButton());
    EXPECT_FALSE(panel().isOpen());
    h->tap("TopBar/leaderBtn");
    EXPECT_EQ(services().leaderboardShown(), 1);
}

TEST_F(ServiceScreens, AnIncrementalAchievementUnlocksOnceItsStepsAreAllIn) {
    fc::Prefs::setInt("loss_customerCount", 499);
    open("home_cupcake");  // passes the counter on as steps
    services().showAchievements();
    EXPECT_EQ(row("500 lost customers")->progress, "499 of 500 customers lost");
    h->key();
    fc::Prefs::setInt("loss_customerCount", 3);
    open("home_cupcake");
    services().showAchievements();
    EXPECT_TRUE(row("500 lost customers")->done);
    EXPECT_EQ(row("500 lost customers")->progress, "Unlocked");
}

struct SignedOut {
    const char* name;
    const char* button;
    bool signInSucceeds;
    const char* message;
};

class SignedOutScreens : public ServiceScreens, public ::testing::WithParamInterface<SignedOut> {};

TEST_P(SignedOutScreens, APressSignsInAndSaysSoInsteadOfShowingNothing) {
    const SignedOut& c = GetParam();
    open("main_home");
    host().setSignedIn(false);
    host().setSignInSucceeds(c.signInSucceeds);
    h->tap(c.button);
    EXPECT_EQ(host().count("onSignInButtonClicked"), 1);
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(panel().kind(), Panel::Kind::Message);
    EXPECT_EQ(panel().note(), c.message);
    EXPECT_EQ(services().leaderboardShown() + services().achievementsShown(), 0);
    tapAt(panel().closeButton());
    EXPECT_FALSE(panel().isOpen());

    // Pressed again: the screen itself once signed in, the same answer otherwise.
    h->tap(c.button);
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(panel().kind(),
              c.signInSucceeds
                  ? (std::string(c.button) == "TopBar/leaderBtn" ? Panel::Kind::Leaderboard : Panel::Kind::Achievements)
                  : Panel::Kind::Message);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SignedOutScreens,
    ::testing::Values(SignedOut{"LeaderboardSignedIn", "TopBar/leaderBtn", true,
                                "Signed in.\nPress the button again to see the leaderboard."},
                      SignedOut{"AchievementsSignedIn", "TopBar/achievementBtn", true,
                                "Signed in.\nPress the button again to see the achievements."},
                      SignedOut{"LeaderboardSignInFails", "TopBar/leaderBtn", false,
                                "Could not sign in, so the leaderboard cannot be shown.\nTry again later."},
                      SignedOut{"AchievementsSignInFails", "TopBar/achievementBtn", false,
                                "Could not sign in, so the achievements cannot be shown.\nTry again later."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
