/*
 * Drives the breakfast bar's guided first play with taps and drags, and after each move checks
 * four things: the preference flags, the hint panels, which source colliders are on, and whether
 * play is frozen. A test that starts in a lesson writes the flags first and loads the scene
 * afterwards, so a later stage can be tested without playing the earlier ones. Waits come in pairs
 * around a deadline, or are just long enough for a delayed change to have happened.
 */
#include "BreakfastBarFixture.h"
#include "customers/onCashClick.h"
#include "levels/loadLevels.h"
#include "platform/engine/Animator.h"
#include "stations/dishes/generate_breadPlates.h"

namespace {

// The breakfast bar's first play: toast, then tea, then burnt toast, chained by four preference flags.
class Tutorial : public BreakfastBar {
protected:
    // The burn lesson is held by two keys that are set together, so three arguments fill four
    // flags: stage(false, false, true) makes flags() read "0011".
    void stage(bool toast, bool tea, bool burn) {
        fc::Prefs::setInt("isTutorial", toast);
        fc::Prefs::setInt("isCoffeeTutorial", tea);
        fc::Prefs::setInt("isBurnTutorial", burn);
        fc::Prefs::setInt("isbreadBurnTutorial", burn);
    }
    // The toast stage has no shutter intro.
    void openFirstPlay() {
        stage(true, false, false);
        game->setStatic("level.selected_level", "1");
        game->load("mode1_new");
        game->step();
    }
    bool hint(const std::string& path) { return game->active("Panel_tutorial/" + path); }
    // Reads the animator's "exit" switch, not whether the object is active: a dismissed hint stays
    // active for a moment while it leaves. Tests therefore check this right after the tap, and
    // hint() turning false after a short wait. The object must carry an Animator.
    bool exitPlayed(const std::string& path) {
        return obj("Panel_tutorial/" + path)->getComponent<fc::Animator>()->getBool("exit");
    }
    bool on(const std::string& source) { return colliderOn(obj(source)); }
    // One enabled collider of any Collider2D kind is enough. The object's own active state is not
    // asked about.
    static bool colliderOn(fc::GameObject* o) {
        for (auto& c : o->components())
            if (auto* col = dynamic_cast<fc::Collider2D*>(c.get()); col && col->enabled()) return true;
        return false;
    }
    bool frozen() const { return loadLevels::isStoreOpenInGamePlay; }
    // Null until the plate source is tapped and again once the plate is served, so it doubles as a
    // check that a plate exists.
    fc::GameObject* plate() { return generate_breadPlates::omlatePlate1.get(); }
    // The digits follow the order of the chain: "1000" is the toast stage, "0100" tea, "0011"
    // burnt toast and "0000" a finished tutorial.
    std::string flags() {
        return std::to_string(game->prefInt("isTutorial")) + std::to_string(game->prefInt("isCoffeeTutorial")) +
               std::to_string(game->prefInt("isBurnTutorial")) + std::to_string(game->prefInt("isbreadBurnTutorial"));
    }
    // Through the toast stage up to ready toast on the plate.
    void toastOnThePlate() {
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_NE(seatedCustomer(), nullptr);
        tap("bread_plateGenerator");
        tap("bread_Generator");
        ASSERT_TRUE(waitUntil([&] { return picture(obj("toaster1")) == "toster_bread_ready"; }, 12));
        tap("toaster1");
        // Gives the toast time to fly from the toaster and land on the plate.
        wait(0.4);
    }
};

// A win alone would not show that the lessons were completed, so the flags must be cleared as
// well. The player's action log is printed only when a check fails.
TEST_F(Tutorial, FirstPlayOfLevelOneIsPlayedThroughAllThreeStagesAndWon) {
    openFirstPlay();
    TestPlayer::Result r = player->playLevel(300);
    std::string log;
    for (auto& a : player->actions()) log += a + "\n";
    EXPECT_EQ(r, TestPlayer::Result::Won) << log;
    EXPECT_EQ(flags(), "0000") << log;
}

TEST_F(Tutorial, TheToastStageFreezesOnTheFirstCustomerAndGuidesEachTap) {
    openFirstPlay();
    EXPECT_FALSE(on("bread_plateGenerator"));
    EXPECT_FALSE(on("bread_Generator"));
    EXPECT_FALSE(on("tea_place1"));
    EXPECT_FALSE(game->active("InGamePanel/pause_btn"));
    ASSERT_NE(seatedCustomer(), nullptr);
    // The freeze and the first hint are checked one step after the customer is seen seated.
    game->step();
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(hint("tut_plateTap"));
    EXPECT_TRUE(on("bread_plateGenerator"));
    // Read once play is frozen and compared after 49.1 s of explicit waits (8.9 + 0.2 + 40), so a
    // level clock that still ran would show.
    std::string sec = game->label("sec");

    tap("bread_Generator");  // switched off: nothing happens
    EXPECT_EQ(obj("toaster1")->tag(), "empty");
    tap("bread_plateGenerator");
    EXPECT_NE(plate(), nullptr);
    // From here exactly one of the two bread sources is on at a time, which forces the order
    // plate, then bread.
    EXPECT_FALSE(on("bread_plateGenerator"));
    EXPECT_TRUE(on("bread_Generator"));
    EXPECT_TRUE(hint("tut_breadTap"));
    // A hint leaves in two parts: the chef goes at once, while the dark background plays its exit
    // and keeps the panel active a little longer.
    EXPECT_FALSE(hint("tut_plateTap/chef"));
    EXPECT_TRUE(exitPlayed("tut_plateTap/blkBg"));

    tap("bread_Generator");
    EXPECT_FALSE(on("bread_plateGenerator"));
    EXPECT_FALSE(on("bread_Generator"));
    EXPECT_FALSE(hint("tut_plateTap"));
    EXPECT_FALSE(hint("tut_breadTap"));
    EXPECT_TRUE(hint("tut_toastMaking"));

    // Toasting counts although play is frozen (T + 1 ticks), and the toast never burns.
    wait(8.9);
    // Together with the check after the next wait, this pins the ready moment between 8.9 and 9.1
    // s after the bread tap.
    EXPECT_NE(picture(obj("toaster1")), "toster_bread_ready");
    wait(0.2);
    EXPECT_EQ(picture(obj("toaster1")), "toster_bread_ready");
    EXPECT_TRUE(hint("tut_toastReady"));
    EXPECT_FALSE(hint("tut_toastMaking"));
    wait(40);
    EXPECT_EQ(picture(obj("toaster1")), "toster_bread_ready");
    EXPECT_EQ(game->label("sec"), sec);  // the level clock stood still all along

    tap("toaster1");
    EXPECT_FALSE(hint("tut_toastReady/chef"));
    EXPECT_TRUE(exitPlayed("tut_toastReady/blkBg"));
    wait(0.2);
    EXPECT_FALSE(hint("tut_toastReady"));
    EXPECT_TRUE(hint("tut_toastserve"));
    // Taking the toast out does not end the stage; the flag changes only when the plate is pressed
    // with its toast.
    EXPECT_EQ(flags(), "1000");
}

TEST_F(Tutorial, PressingTheEmptyPlateDoesNotEndTheToastStageButPressingTheToastDoesEvenMidFlight) {
    openFirstPlay();
    ASSERT_NE(seatedCustomer(), nullptr);
    tap("bread_plateGenerator");
    tap("bread_Generator");
    // The bread is still in the toaster here, so this press lands on a plate without toast.
    tap(plate()->path());
    EXPECT_EQ(flags(), "1000");
    EXPECT_TRUE(frozen());
    ASSERT_TRUE(waitUntil([&] { return picture(obj("toaster1")) == "toster_bread_ready"; }, 12));
    tap("toaster1");
    EXPECT_NE(picture(plate()), "plate_toast");  // still flying
    // Pressed without a release, because the stage must end on the press itself and the checks
    // below look at the moment before the finger lifts.
    game->press(plate()->path());
    EXPECT_EQ(flags(), "0100");
    EXPECT_FALSE(frozen());
    // Both sources come on with the press and are off again 0.25 s after the release, when the tea
    // stage has taken over.
    EXPECT_TRUE(on("bread_plateGenerator"));
    EXPECT_TRUE(on("bread_Generator"));
    EXPECT_TRUE(hint("tut_toastserve"));
    EXPECT_FALSE(hint("tut_toastserve/chef"));
    game->release();
    wait(0.25);
    for (const char* h : {"tut_plateTap", "tut_breadTap", "tut_toastMaking", "tut_toastReady", "tut_toastserve"})
        EXPECT_FALSE(hint(h)) << h;
    // The tea stage in the same scene keeps both sources off.
    EXPECT_FALSE(on("bread_plateGenerator"));
    EXPECT_FALSE(on("bread_Generator"));
}

TEST_F(Tutorial, AToastServedAtOnceStillClearsTheHintsAndSwitchesTheSourcesOff) {
    openFirstPlay();
    toastOnThePlate();
    fc::GameObject* customer = seatedCustomer();
    player->dragOnto(plate(), customer);  // pressed, dragged and served within 0.2 s
    // The pressed plate is gone before its hints have finished leaving, so the clearing checked
    // below must not depend on the plate still existing.
    EXPECT_EQ(plate(), nullptr);
    EXPECT_EQ(entries(customer)[0]->tag(), "ordered+toast");
    wait(0.2);
    for (const char* h : {"tut_plateTap", "tut_breadTap", "tut_toastMaking", "tut_toastReady", "tut_toastserve"})
        EXPECT_FALSE(hint(h)) << h;
    EXPECT_FALSE(on("bread_plateGenerator"));
    EXPECT_FALSE(on("bread_Generator"));
    EXPECT_EQ(flags(), "0100");
}

TEST_F(Tutorial, TheOnlyPlateOfTheToastStageCannotBeBinnedSoTheLessonGoesOn) {
    openFirstPlay();
    // A known sum, so that a charge for binning would show as a change: the burn stage's charge of
    // 5 would leave 15.
    onCashClick::currentCashAmount = 20;
    ASSERT_NE(seatedCustomer(), nullptr);
    tap("bread_plateGenerator");
    tap("bread_Generator");
    fc::GameObject* p = plate();
    fc::Vec3 home = p->position();
    player->dragOnto(p, obj("dustBin"));
    // The same object must survive, not a new plate in its place, so the pointer taken before the
    // drag is compared.
    ASSERT_EQ(plate(), p);
    EXPECT_TRUE(p->activeSelf());
    // Time for the plate to travel back; its position must then equal the starting one exactly.
    wait(0.5);
    EXPECT_TRUE(p->position() == home);
    EXPECT_EQ(picture(obj("dustBin")), "dustbin_close");
    EXPECT_EQ(onCashClick::currentCashAmount, 20);
    EXPECT_EQ(game->prefInt("dustbin_charges"), 0);
    // The toast still finds its plate and the stage ends as usual.
    ASSERT_TRUE(waitUntil([&] { return picture(obj("toaster1")) == "toster_bread_ready"; }, 12));
    tap("toaster1");
    wait(0.4);
    EXPECT_EQ(p->tag(), "order+toast");
    player->dragOnto(p, seatedCustomer());
    EXPECT_EQ(flags(), "0100");
}

TEST_F(Tutorial, TheTeaStageResumesInANewSceneWhereEveryoneOrdersTeaAndTheFirstTeaServedEndsIt) {
    stage(false, true, false);
    open(3);
    EXPECT_TRUE(on("bread_plateGenerator"));  // creation switches nothing off
    EXPECT_TRUE(on("bread_Generator"));
    EXPECT_TRUE(on("tea_place1"));
    fc::GameObject* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    for (fc::GameObject* e : entries(customer)) EXPECT_EQ(e->tag(), "order+drink");
    EXPECT_FALSE(frozen());                    // the hint waits for the scene's second customer at seat 1
    fc::Prefs::setInt("tea_destroyTimer", 2);  // would spoil within seconds outside the lesson
    tap("tea_place1");
    fc::GameObject* tea = obj("tea_place1/tea");
    ASSERT_TRUE(waitUntil([&] { return picture(tea) == "tea_ready"; }, 15));
    EXPECT_TRUE(hint("tut_ready"));
    // Longer than the 2 s spoil timer set above, so an ordinary tea would have been lost by now.
    wait(3);
    EXPECT_EQ(tea->tag(), "order+drink");  // does not spoil
    player->dragOnto(tea, customer);
    EXPECT_EQ(flags(), "0011");
    EXPECT_FALSE(hint("tut_ready"));
    EXPECT_FALSE(frozen());
    // The burn stage starts 1.5 s later in the same scene.
    wait(1.6);
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(hint("tut_burn_tapPlate"));
    EXPECT_TRUE(on("bread_Generator"));
    // Bread without a plate: this lesson needs toast that stays in the toaster until it burns.
    EXPECT_FALSE(on("bread_plateGenerator"));
}

TEST_F(Tutorial, TheTeaHintShowsForTheScenesSecondCustomerAndTheTapDismissesIt) {
    stage(false, true, false);
    open(2);
    ASSERT_TRUE(waitUntil([&] { return hint("tut_taponteaMachine"); }, 60)) << "no second customer at seat 1";
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(on("tea_place1"));
    tap("tea_place1");
    EXPECT_TRUE(exitPlayed("tut_taponteaMachine/blkBg"));
    wait(0.2);
    EXPECT_FALSE(hint("tut_taponteaMachine"));
    // The tea counts its making time through the freeze.
    fc::GameObject* tea = obj("tea_place1/tea");
    EXPECT_TRUE(waitUntil([&] { return picture(tea) == "tea_ready"; }, 12));
    // Tapping the machine removes the hint but not the freeze, which still holds when the tea is
    // ready.
    EXPECT_TRUE(frozen());
}

TEST_F(Tutorial, DuringTheTeaStageTheDustbinTakesAReadyTeaWithoutACharge) {
    stage(false, true, false);
    open(2);
    onCashClick::currentCashAmount = 20;
    tap("tea_place1");
    fc::GameObject* tea = obj("tea_place1/tea");
    ASSERT_TRUE(waitUntil([&] { return picture(tea) == "tea_ready"; }, 12));
    player->dragOnto(tea, obj("dustBin"));
    EXPECT_FALSE(tea->activeSelf());
    // In the burn stage a charge has appeared 0.6 s after binning, so a late one would be seen
    // here too.
    wait(0.7);
    EXPECT_EQ(onCashClick::currentCashAmount, 20);
    EXPECT_EQ(game->prefInt("dustbin_charges"), 0);
}

TEST_F(Tutorial, TheBurnStageToastsFastBurnsFastAndItsBinningEndsTheChain) {
    stage(false, false, true);
    open(2);
    EXPECT_FALSE(on("bread_plateGenerator"));
    wait(1.5);
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(hint("tut_burn_tapPlate"));
    EXPECT_TRUE(on("bread_Generator"));
    onCashClick::currentCashAmount = 20;
    tap("bread_Generator");
    EXPECT_FALSE(hint("tut_burn_tapPlate"));
    EXPECT_FALSE(hint("tut_burn_taptea"));
    // At upgrade level 0: ready after 5 ticks (two a tick while frozen), burnt 5 ticks later.
    wait(4.9);
    EXPECT_NE(picture(obj("toaster1")), "toster_bread_ready");
    wait(0.2);
    EXPECT_EQ(picture(obj("toaster1")), "toster_bread_ready");
    tap("toaster1");  // ready toast cannot be served in this stage
    EXPECT_EQ(picture(obj("toaster1")), "toster_bread_ready");
    // Counted from the bread tap, the waits now add up to 9.7 s and the next one brings them to
    // 10.1 s, which brackets burning at about 10 s: 5 to be ready and 5 more to burn.
    wait(4.6);
    EXPECT_EQ(picture(obj("toaster1")), "toster_bread_ready");
    wait(0.4);
    EXPECT_EQ(picture(obj("toaster1")), "toaster_burnt");
    EXPECT_TRUE(hint("tut_burntoast_throw"));

    tap("toaster1");
    // One tap on the burnt toast clears both burn flags, ends the freeze and brings back the
    // sources and the pause button.
    EXPECT_EQ(flags(), "0000");
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(on("bread_plateGenerator"));
    EXPECT_TRUE(on("bread_Generator"));
    EXPECT_FALSE(hint("tut_burntoast_throw"));
    EXPECT_TRUE(game->active("InGamePanel/pause_btn"));
    wait(0.6);
    EXPECT_EQ(chargeLabel(), "5");
    EXPECT_EQ(game->prefInt("dustbin_charges"), 5);
}

TEST_F(Tutorial, ATeaTapDuringTheBurnStageDismissesItsHintsAndStillPours) {
    stage(false, false, true);
    open(2);
    wait(1.6);
    // Switched on by hand, so that the tap has a visible hint to dismiss.
    obj("Panel_tutorial/tut_burn_taptea")->setActive(true);
    tap("tea_place1");
    EXPECT_TRUE(exitPlayed("tut_burn_tapPlate/blkBg"));
    EXPECT_FALSE(hint("tut_burn_taptea"));
    EXPECT_TRUE(hint("tut_burn_tapPlate"));
    wait(0.2);
    EXPECT_FALSE(hint("tut_burn_tapPlate"));
    EXPECT_NE(obj("tea_place1")->child("tea"), nullptr);
}

TEST_F(Tutorial, OutsideTheTutorialATeaTapTouchesNoHint) {
    open(2);
    tap("tea_place1");
    // The exit switch is checked because a hint that was never shown would look the same whether
    // or not the tap had touched it.
    EXPECT_FALSE(exitPlayed("tut_taponteaMachine/blkBg"));
    EXPECT_FALSE(exitPlayed("tut_burn_tapPlate/blkBg"));
    EXPECT_NE(obj("tea_place1")->child("tea"), nullptr);
}

}  // namespace
