/*
 * Checks how a cupcake level is decided and what follows from the decision. A test opens a level,
 * writes the static values that customers and the clock would produce, calls the loader's
 * levelCompleteConditons and reads the result from the window that appears. The parameterized
 * cases cover the rule of each target kind and the star limits. The others follow the outcome into
 * the stored stars, the unlocked levels, the count of wins in a row and the buttons of the two
 * windows. Opening must come before setting, because the target and the customer quota belong to
 * the loaded level.
 */
#include "CupcakeLevelFixture.h"

#include "core/manager.h"
#include "customers/TextValue.h"
#include "menus/levelstardata_cupcake.h"
#include "platform/ui/Button.h"

namespace {

// A level of the kind, past its card, with nobody coming in: the test sets what the customers would.
class CupcakeDecision : public CupcakeLevel {
protected:
    void open(int levelNo) {
        play(levelNo);
        // Must be repeated on each open, since loading the scene brings its customer generator
        // back.
        h->find("customers/customerGenerator")->setActive(false);
        pastTargetCard();
    }
    // Call this after open: callers work out their arguments from manager::levelTarget and
    // manager::totalCustomers, which still describe the previous level until the new one is
    // loaded.
    void set(int lost, int finished, bool timeOut, int cash) {
        customersCupcake::customerLost = lost;
        dataEntry_cupcake::customersGenerated = finished;
        manager::isTimeOut = timeOut;
        onCashClickCupcake::currentCashAmount = cash;
    }
    // Not a plain getter: once the level is decided it steps one frame so that the window can
    // appear. An undecided level returns "waits" without stepping.
    std::string outcome() {
        if (!loadLevelsCupcake::isLevelComplete) return "waits";
        h->step();
        if (h->active("Window-Failed")) return "failed";
        // The third answer keeps a decision that shows neither window from passing as a win or a
        // loss.
        return h->active("Window-Completed") ? "won" : "decided, no prompt";
    }
    // A note still lying on the counter when the level is decided.
    fc::GameObject* lyingNote(const std::string& seat, int amount) {
        fc::GameObject* note = fc::GameObject::create(seat);
        note->setTag("cash");
        note->addComponent<TextValue>()->text = std::to_string(amount);
        note->addComponent<onCashClickCupcake>();
        // Gives the new note one frame in the scene before the test decides the level.
        h->step();
        return note;
    }
};

struct Case {
    const char* what;
    int levelNo;
    int lost;
    int finishedBelowQuota;  // customers of the quota still to finish
    bool timeOut;
    // Subtracted from the level's target, so 1 means one coin short.
    int cashBelowTarget;  // 0: the target exactly
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// CupcakeDecision is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CupcakeKindRule : public CupcakeDecision, public ::testing::WithParamInterface<Case> {};

TEST_P(CupcakeKindRule, DecidesAsTheKindSays) {
    const Case& c = GetParam();
    open(c.levelNo);
    set(c.lost, manager::totalCustomers - c.finishedBelowQuota, c.timeOut, manager::levelTarget - c.cashBelowTarget);
    loader().levelCompleteConditons();
    EXPECT_EQ(outcome(), c.expected) << c.what;
}

// Time-out decides kind 1, a finished quota decides kind 2, and kind 4 takes whichever comes
// first. Kind 3 waits for the quota but fails at the fourth loss. Kind 5 also fails at the fourth
// loss, while a smaller number of losses is held against the player at time-out: 2 lost before it
// waits, 1 lost at it fails. Kind 6 fails at the first loss and does not ask for the cash target.
const Case kCases[] = {
    {"kind 1 before time-out", 2, 0, 0, false, 0, "waits"},
    {"kind 1 time-out on target", 2, 0, 3, true, 0, "won"},
    {"kind 1 time-out one coin short", 2, 0, 3, true, 1, "failed"},
    {"kind 2 one customer still to finish", 4, 3, 1, false, 0, "waits"},
    {"kind 2 quota finished on target", 4, 3, 0, false, 0, "won"},
    {"kind 2 quota finished short", 4, 0, 0, false, 1, "failed"},
    {"kind 3 fourth loss", 9, 4, 5, false, 0, "failed"},
    {"kind 3 three lost, quota finished", 9, 3, 0, false, 0, "won"},
    {"kind 3 three lost, customers to come", 9, 3, 2, false, 0, "waits"},
    {"kind 4 neither event", 32, 0, 4, false, 0, "waits"},
    {"kind 4 time-out first", 32, 2, 4, true, 0, "won"},
    {"kind 4 quota first, short", 32, 0, 0, false, 1, "failed"},
    {"kind 5 fourth loss", 31, 4, 9, false, 0, "failed"},
    {"kind 5 time-out with a loss", 31, 1, 9, true, 0, "failed"},
    {"kind 5 time-out clean on target", 31, 0, 9, true, 0, "won"},
    {"kind 5 losses before time-out", 31, 2, 9, false, 0, "waits"},
    {"kind 6 first loss", 6, 1, 9, false, 0, "failed"},
    {"kind 6 time-out clean, no cash", 6, 0, 9, true, 342, "won"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, CupcakeKindRule, ::testing::ValuesIn(kCases));

// Level 6 is of kind 6, where one lost customer would normally fail the level. After the win the
// second call must change nothing, neither opening the failure window nor resetting the count of
// wins in a row.
TEST_F(CupcakeDecision, ALevelIsDecidedOnce) {
    open(6);
    set(0, 0, true, 0);
    loader().levelCompleteConditons();
    ASSERT_EQ(outcome(), "won");
    // A customer still seated runs out of patience afterwards.
    set(1, 0, false, 0);
    loader().levelCompleteConditons();
    h->step();
    EXPECT_FALSE(h->active("Window-Failed"));
    EXPECT_EQ(fc::Prefs::getInt("continusNoLevelWin"), 1);
}

TEST_F(CupcakeDecision, KindSixFailsWithItsOwnMessage) {
    open(6);
    set(1, 0, false, 0);
    loader().levelCompleteConditons();
    ASSERT_EQ(outcome(), "failed");
    // Kind 6 is lost through a customer and not through cash, so its own text replaces the cash
    // target and its value.
    EXPECT_TRUE(h->active("Window-Failed/prompt/target6_fail"));
    EXPECT_FALSE(h->active("Window-Failed/prompt/Target"));
    EXPECT_FALSE(h->active("Window-Failed/prompt/TargetValue"));
    EXPECT_EQ(h->label("Window-Failed/prompt/level_no"), "Level 6");
    EXPECT_EQ(fc::Prefs::getInt("continusNoLevelWin"), 0);
}

// Level 1's clock runs out with the level cash given; stars are judged half a second later.
struct StarCase {
    int cash;
    bool won;
    // Looked at for winning cases alone; the test returns before the star checks when the level is
    // lost.
    int stars;
};
void PrintTo(const StarCase& c, std::ostream* os) { *os << c.cash << " coins"; }

class CupcakeStars : public CupcakeDecision, public ::testing::WithParamInterface<StarCase> {};

TEST_P(CupcakeStars, LevelOneAtTimeOut) {
    const StarCase& c = GetParam();
    open(1);
    onCashClickCupcake::currentCashAmount = c.cash;
    // Here the level's own clock makes the decision, with no direct call. The limit of 3600 steps
    // ends the test if the clock never runs out.
    for (int i = 0; i < 60 * 60 && !loadLevelsCupcake::isLevelComplete; ++i) h->step();
    ASSERT_TRUE(loadLevelsCupcake::isLevelComplete);
    // The flag reads false after a decision by the clock, so later code cannot use it to ask why
    // the level ended.
    EXPECT_FALSE(manager::isTimeOut);
    h->advance(1.5);
    EXPECT_EQ(h->active("Window-Completed"), c.won);
    if (!c.won) return;
    EXPECT_EQ(loader().currentLevelStar, c.stars);
    // The arrays start at 0 for level 1: slot 0 takes this level's stars, and slot 1 in the next
    // check unlocks level 2.
    EXPECT_EQ(PrefCodec::loadIntArray("Level_star_arrayCupcake")[0], c.stars);
    EXPECT_EQ(PrefCodec::loadIntArray("Level_no_arrayCupcake")[1], 1);
    EXPECT_EQ(fc::Prefs::getInt("HighScore"), c.cash);
    EXPECT_EQ(h->label("Window-Completed/prompt/YourscoreValue"), std::to_string(c.cash));
}

// The target is 45 coins and the limits lie at 1.5 and 1.7 times that, 67.5 and 76.5. So 44 fails,
// 45 and 67 earn one star, 68 and 76 earn two, and 77 earns three.
INSTANTIATE_TEST_SUITE_P(Cash, CupcakeStars,
                         ::testing::Values(StarCase{44, false, 0}, StarCase{45, true, 1}, StarCase{67, true, 1},
                                           StarCase{68, true, 2}, StarCase{76, true, 2}, StarCase{77, true, 3}));

TEST_F(CupcakeDecision, NotesLyingAtTheDecisionCountForTheStarsButNotTheTarget) {
    open(1);
    // 40 collected plus 30 on the counter would pass the target of 45, yet the level fails. The
    // note is still added afterwards, which gives 70.
    onCashClickCupcake::currentCashAmount = 40;
    lyingNote("2", 30);
    manager::isTimeOut = true;
    loader().levelCompleteConditons();
    EXPECT_EQ(outcome(), "failed");
    h->step(2);
    EXPECT_EQ(onCashClickCupcake::currentCashAmount, 70);

    open(1);
    onCashClickCupcake::currentCashAmount = 45;
    lyingNote("2", 30);
    manager::isTimeOut = true;
    loader().levelCompleteConditons();
    // The high score is written at the decision, before the lying note is added, so it stays at 45
    // while the window later shows 75.
    EXPECT_EQ(fc::Prefs::getInt("HighScore"), 45);
    h->advance(1.5);
    EXPECT_EQ(loader().currentLevelStar, 2);  // 75 coins: at least 67.5, below 76.5
    EXPECT_EQ(h->label("Window-Completed/prompt/YourscoreValue"), "75");
}

TEST_F(CupcakeDecision, TheBestStarsStoredAreNeverLowered) {
    // Another run raised level 3 to three stars after this scene's copy was taken.
    std::vector<int> stored(60, 0);
    stored[2] = 3;
    PrefCodec::storeIntArray("Level_star_arrayCupcake", stored);
    open(3);
    // Overwritten after open, because loading the scene takes a fresh copy from the preferences
    // and would undo an earlier change.
    levelstardata_cupcake::Level_star_arrayCupcake.assign(60, 0);
    set(0, 0, true, manager::levelTarget);
    loader().levelCompleteConditons();
    h->advance(1.5);
    // Cash equal to the target is worth one star; the three already stored must survive it.
    EXPECT_EQ(loader().currentLevelStar, 1);
    EXPECT_EQ(PrefCodec::loadIntArray("Level_star_arrayCupcake")[2], 3);

    // And the other way round: a stale copy that claims more than is stored does not block a raise.
    stored[2] = 1;
    PrefCodec::storeIntArray("Level_star_arrayCupcake", stored);
    open(3);
    // The stale copy now claims three stars while one is stored. Twice the target earns three, and
    // the comparison has to be made with the stored value for the raise to go through.
    levelstardata_cupcake::Level_star_arrayCupcake.assign(60, 3);
    set(0, 0, true, manager::levelTarget * 2);
    loader().levelCompleteConditons();
    h->advance(1.5);
    EXPECT_EQ(PrefCodec::loadIntArray("Level_star_arrayCupcake")[2], 3);
}

TEST_F(CupcakeDecision, LeavingTheResultAtOnceCannotLoseTheStars) {
    open(3);
    set(0, 0, true, manager::levelTarget * 2);
    loader().levelCompleteConditons();
    h->step();
    ASSERT_TRUE(h->active("Window-Completed"));
    // The buttons stay disabled until the stars are stored, since leaving the scene earlier could
    // drop them.
    for (const char* b : {"replay", "home", "next"})
        EXPECT_FALSE(h->component<fc::Button>(std::string("Window-Completed/prompt/") + b).interactable) << b;
    h->tap("Window-Completed/prompt/home");  // too early: nothing happens
    // The same wait is enough for the scene change further down, so a tap that had worked would
    // show here.
    h->advance(0.5);
    EXPECT_EQ(h->scene(), "newGamePlay");

    h->advance(1.5);
    EXPECT_EQ(PrefCodec::loadIntArray("Level_star_arrayCupcake")[2], 3);
    EXPECT_TRUE(h->component<fc::Button>("Window-Completed/prompt/home").interactable);
    h->tap("Window-Completed/prompt/home");
    h->advance(0.5);
    EXPECT_EQ(h->scene(), "home_cupcake");
}

TEST_F(CupcakeDecision, WinningTheLastLevelsOffersNoNextLevel) {
    open(59);
    set(0, 0, true, manager::levelTarget);
    loader().levelCompleteConditons();
    // Slot 59 is level 60, the last of the sixty slots, so a win on level 60 has no further level
    // to unlock.
    EXPECT_EQ(PrefCodec::loadIntArray("Level_no_arrayCupcake")[59], 1);

    open(60);
    // Taken before the win, because afterwards the next button is hidden and the replay button
    // stands in its place.
    const fc::Vec3 nextAt = h->object("Window-Completed/prompt/next").position();
    set(0, 0, true, 0);
    loader().levelCompleteConditons();
    h->step();
    EXPECT_FALSE(h->active("Window-Completed/prompt/next"));
    EXPECT_TRUE(h->object("Window-Completed/prompt/replay").position() == nextAt);
}

TEST_F(CupcakeDecision, WinsInARowCountUntilAFailure) {
    // The count is kept in the preferences, which is why it goes on from 1 to 2 although each
    // round loads the scene again.
    for (int i = 1; i <= 2; ++i) {
        open(2);
        set(0, 0, true, manager::levelTarget);
        loader().levelCompleteConditons();
        EXPECT_EQ(fc::Prefs::getInt("continusNoLevelWin"), i);
    }
    open(2);
    set(0, 0, true, 0);
    loader().levelCompleteConditons();
    EXPECT_EQ(fc::Prefs::getInt("continusNoLevelWin"), 0);
}

}  // namespace

namespace {

// Each button leaves or restarts the scene, so the level is opened and lost anew before the next
// one is tried.
TEST_F(CupcakeDecision, TheFailurePromptLeadsToTheShopTheLevelScreenOrAReplay) {
    open(2);
    set(0, 0, true, 0);
    loader().levelCompleteConditons();
    h->tap("Window-Failed/prompt/home");
    h->advance(0.5);
    EXPECT_EQ(h->scene(), "home_cupcake");

    open(2);
    set(0, 0, true, 0);
    loader().levelCompleteConditons();
    h->tap("Window-Failed/prompt/replay");
    h->advance(1);
    EXPECT_FALSE(loadLevelsCupcake::isLevelComplete);  // the level starts again
    // Level 2 is of kind 1, so its first card is back on the board.
    EXPECT_TRUE(h->active("targetBoard/Target_1"));

    open(2);
    set(0, 0, true, 0);
    loader().levelCompleteConditons();
    h->tap("Window-Failed/prompt/store");
    h->step();
    EXPECT_EQ(h->scene(), "storeCupcake");
}

}  // namespace
