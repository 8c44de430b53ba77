#include <set>

#include "BreakfastBarFixture.h"
#include "levels/loadLevels.h"
#include "menus/level.h"
#include "stations/dishes/generate_breadPlates.h"

namespace {

// The guided first play from a fresh install, one step at a time: after each tap every hint of the panel,
// the three switched sources, the freeze, the pause button and the four flags are as the lesson has them.
class TutorialChain : public BreakfastBar {
protected:
    void freshInstall() {
        for (const char* flag : {"isTutorial", "isCoffeeTutorial", "isBurnTutorial", "isbreadBurnTutorial"})
            fc::Prefs::deleteKey(flag);
        level::seedTutorialFlags();  // what the launch writes before the first scene
        game->setStatic("level.selected_level", "1");
        game->load("mode1_new");
        game->step();
    }

    // The hints that show, by name.
    std::set<std::string> hints() const {
        std::set<std::string> shown;
        for (const char* h : {"tut_plateTap", "tut_breadTap", "tut_toastMaking", "tut_toastReady", "tut_toastserve",
                              "tut_taponteaMachine", "tut_ready", "tut_burn_tapPlate", "tut_burn_taptea",
                              "tut_burntoast_throw", "tut_tea_throw"})
            if (game->active(std::string("Panel_tutorial/") + h)) shown.insert(h);
        return shown;
    }
    // Plate source, bread source, first tea machine: which answer taps ("P", "B", "T").
    std::string sourcesOn() const {
        std::string s;
        if (colliderOn("bread_plateGenerator")) s += "P";
        if (colliderOn("bread_Generator")) s += "B";
        if (colliderOn("tea_place1")) s += "T";
        return s;
    }
    bool colliderOn(const std::string& path) const {
        for (auto& c : game->object(path).components())
            if (auto* col = dynamic_cast<fc::Collider2D*>(c.get()); col && col->enabled()) return true;
        return false;
    }
    std::string flags() const {
        std::string s;
        for (const char* f : {"isTutorial", "isCoffeeTutorial", "isBurnTutorial", "isbreadBurnTutorial"})
            s += std::to_string(game->prefInt(f));
        return s;
    }
    static bool frozen() { return loadLevels::isStoreOpenInGamePlay; }
    bool pauseShown() const { return game->active("InGamePanel/pause_btn"); }

    fc::GameObject* customerAtSeatOne(double seconds) {
        fc::GameObject* found = nullptr;
        waitUntil(
            [&] {
                found = nullptr;
                fc::GameObject* seat = fc::GameObject::findAny("customer1_1");
                for (fc::GameObject* c : fc::GameObject::findAllWithTag("customer"))
                    if (auto* order = c->child("order");
                        order && order->activeInHierarchy() && seat && c->position() == seat->position())
                        found = c;
                return found != nullptr;
            },
            seconds);
        return found;
    }
    void collectNotes(double seconds) {
        waitUntil(
            [&] {
                for (fc::GameObject* note : fc::GameObject::findAllWithTag("cash"))
                    if (note->activeInHierarchy()) {
                        player->tap(note);
                        return true;
                    }
                return false;
            },
            seconds);
    }
    static std::set<std::string> entryTags(fc::GameObject* customer) {
        std::set<std::string> tags;
        for (fc::GameObject* e : entries(customer)) tags.insert(e->tag());
        return tags;
    }
    using Hints = std::set<std::string>;
};

TEST_F(TutorialChain, AFreshInstallPlaysToastTeaAndBurntToastInOneSceneWithEveryHintInTurn) {
    freshInstall();
    EXPECT_EQ(flags(), "1000");
    // 1.0: creation switches every source off and hides the pause button; nothing frozen yet.
    EXPECT_EQ(sourcesOn(), "");
    EXPECT_FALSE(pauseShown());
    EXPECT_FALSE(game->active("shutter"));
    EXPECT_EQ(hints(), Hints{});

    // 1.1: the first customer at seat 1 freezes play, with plain toast ordered.
    fc::GameObject* first = customerAtSeatOne(20);
    ASSERT_NE(first, nullptr);
    game->step();
    EXPECT_TRUE(frozen());
    EXPECT_EQ(sourcesOn(), "P");
    EXPECT_EQ(hints(), Hints{"tut_plateTap"});
    EXPECT_EQ(entryTags(first), std::set<std::string>{"order+toast"});
    const std::string sec = game->label("sec");

    // 1.2 to 1.4.
    tap("bread_plateGenerator");
    EXPECT_EQ(sourcesOn(), "B");
    EXPECT_EQ(hints(), Hints{"tut_breadTap"});  // the bread's bubble replaces the plates' one
    tap("bread_Generator");
    EXPECT_EQ(sourcesOn(), "");
    EXPECT_EQ(hints(), Hints{"tut_toastMaking"});
    ASSERT_TRUE(waitUntil([&] { return hints().count("tut_toastReady") > 0; }, 12));
    EXPECT_EQ(hints(), Hints{"tut_toastReady"});
    EXPECT_TRUE(frozen());

    // 1.5 and 1.6.
    tap("toasters/toaster1");
    wait(0.25);
    EXPECT_EQ(hints(), Hints{"tut_toastserve"});
    fc::GameObject* plate = generate_breadPlates::omlatePlate1.get();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(game->label("sec"), sec);  // the clock stood still from the freeze to here
    player->dragOnto(plate, first);
    EXPECT_EQ(flags(), "0100");
    EXPECT_FALSE(frozen());
    EXPECT_EQ(entryTags(first), std::set<std::string>{"ordered+toast"});
    wait(0.25);
    EXPECT_EQ(hints(), Hints{});
    EXPECT_EQ(sourcesOn(), "");
    EXPECT_FALSE(pauseShown());

    // 2.1: the scene's second customer at seat 1 orders tea; play freezes and the tea machine opens.
    collectNotes(5);
    fc::GameObject* second = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            second = customerAtSeatOne(0);
            return second && second != first && frozen();
        },
        30));
    game->step();
    EXPECT_EQ(entryTags(second), std::set<std::string>{"order+drink"});
    EXPECT_EQ(hints(), Hints{"tut_taponteaMachine"});
    EXPECT_EQ(sourcesOn(), "T");  // the toast sources stay off through the tea stage

    // 2.2: the tea brews through the freeze.
    tap("tea_place1");
    wait(0.25);
    EXPECT_EQ(hints(), Hints{});
    fc::GameObject* tea = game->find("tea_place1/tea");
    ASSERT_NE(tea, nullptr);
    ASSERT_TRUE(waitUntil([&] { return hints().count("tut_ready") > 0; }, 15));
    EXPECT_TRUE(frozen());

    // 2.3: the tea served hands over to the burn stage, which freezes 1.5 s later with only the bread on.
    player->dragOnto(tea, second);
    EXPECT_EQ(flags(), "0011");
    EXPECT_FALSE(frozen());
    EXPECT_EQ(hints(), Hints{});
    EXPECT_EQ(sourcesOn(), "T");
    wait(1.4);
    EXPECT_FALSE(frozen());
    wait(0.2);
    EXPECT_TRUE(frozen());
    EXPECT_EQ(hints(), Hints{"tut_burn_tapPlate"});
    EXPECT_EQ(sourcesOn(), "BT");

    // 3.2 and 3.3: ready toast does not answer, and burns.
    tap("bread_Generator");
    EXPECT_EQ(hints(), Hints{});
    ASSERT_TRUE(waitUntil([&] { return picture(obj("toasters/toaster1")) == "toster_bread_ready"; }, 8));
    tap("toasters/toaster1");
    EXPECT_EQ(picture(obj("toasters/toaster1")), "toster_bread_ready");
    ASSERT_TRUE(waitUntil([&] { return hints().count("tut_burntoast_throw") > 0; }, 8));
    EXPECT_EQ(picture(obj("toasters/toaster1")), "toaster_burnt");
    EXPECT_EQ(hints(), Hints{"tut_burntoast_throw"});

    // 3.4: the burnt toast binned ends the chain for good.
    tap("toasters/toaster1");
    EXPECT_EQ(flags(), "0000");
    EXPECT_FALSE(frozen());
    EXPECT_EQ(hints(), Hints{});
    EXPECT_EQ(sourcesOn(), "PBT");
    EXPECT_TRUE(pauseShown());
    wait(0.6);
    EXPECT_EQ(chargeLabel(), "5");
    EXPECT_EQ(game->prefInt("dustbin_charges"), 5);
}

TEST_F(TutorialChain, TheToastStageCutShortResumesFromItsStartInTheNextScene) {
    freshInstall();
    ASSERT_NE(customerAtSeatOne(20), nullptr);
    tap("bread_plateGenerator");
    tap("bread_Generator");
    // Another breakfast-bar level is loaded before the toast is served.
    game->setStatic("level.selected_level", "2");
    game->load("mode1_new");
    game->step();
    EXPECT_EQ(flags(), "1000");
    EXPECT_FALSE(frozen());  // reset at creation, until the first customer sits down
    EXPECT_EQ(sourcesOn(), "");
    EXPECT_FALSE(pauseShown());
    EXPECT_EQ(hints(), Hints{});
    EXPECT_EQ(generate_breadPlates::omlatePlate1.get(), nullptr);
    fc::GameObject* customer = customerAtSeatOne(20);
    ASSERT_NE(customer, nullptr);
    game->step();
    EXPECT_TRUE(frozen());
    EXPECT_EQ(hints(), Hints{"tut_plateTap"});
    for (fc::GameObject* e : entries(customer)) EXPECT_EQ(e->tag(), "order+toast");
}

TEST_F(TutorialChain, TheToastHintsMoveOnWhenTheReadyToastFindsNoPlate) {
    freshInstall();
    ASSERT_NE(customerAtSeatOne(20), nullptr);
    tap("bread_plateGenerator");
    tap("bread_Generator");
    ASSERT_TRUE(waitUntil([&] { return hints().count("tut_toastReady") > 0; }, 12));
    generate_breadPlates::omlatePlate1->setTag("order+toast+jam");  // no empty plate left
    tap("toasters/toaster1");
    EXPECT_EQ(picture(obj("toasters/toaster1")), "toster_bread_ready");
    wait(0.25);
    EXPECT_EQ(hints(), Hints{"tut_toastserve"});
    EXPECT_EQ(flags(), "1000");
}

// A toaster's make and burn time at each upgrade level: ready T + 1 s after the slice, burnt D + 1 s later.
struct Upgrade {
    int level;
    int make;  // T
    int burn;  // D
};
inline void PrintTo(const Upgrade& u, std::ostream* os) { *os << "upgrade" << u.level; }

class ToasterUpgrade : public BreakfastBar, public ::testing::WithParamInterface<Upgrade> {};

TEST_P(ToasterUpgrade, ToastsAndBurnsInTheTimesOfItsUpgradeLevel) {
    const Upgrade& u = GetParam();
    fc::Prefs::setInt("ToasterMachine_Upgrade_No", u.level);
    open();
    EXPECT_EQ(game->prefInt("toaster_timer"), u.make);
    EXPECT_EQ(game->prefInt("toaster_destroyTimer"), u.burn);
    auto ready = [&] { return picture(obj("toaster1")) == "toster_bread_ready"; };
    auto burnt = [&] { return picture(obj("toaster1")) == "toaster_burnt"; };
    tap("bread_Generator");  // two steps; toasting starts on the second
    wait(u.make + 1 - 2.0 / 60 - 0.05);
    EXPECT_FALSE(ready());
    wait(0.1);
    EXPECT_TRUE(ready());
    wait(u.burn + 1 - 0.1);
    EXPECT_FALSE(burnt());
    wait(0.15);
    EXPECT_TRUE(burnt());
}

INSTANTIATE_TEST_SUITE_P(Levels, ToasterUpgrade,
                         ::testing::Values(Upgrade{0, 8, 8}, Upgrade{1, 7, 8}, Upgrade{2, 6, 9}, Upgrade{3, 5, 9},
                                           Upgrade{4, 4, 10}));

}  // namespace
