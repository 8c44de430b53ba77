/*
 * Checks the panels that offer a missing item between two breakfast-bar levels. The parameterized
 * test wins the level before, presses next, is refused with one coin too few, then buys with the
 * exact price and follows the purchase into the next level. Two further tests set the request
 * fields of showLevelPrompt directly, which reaches a panel without playing the level before it.
 * The request is handled on the following frame, so a step must come between asking and looking.
 */
#include <algorithm>
#include <map>

#include "core/manager.h"
#include "levels/BreakfastLevelFixture.h"
#include "platform/prefs/Prefs.h"
#include "shops/showLevelPrompt.h"

namespace {

// What a breakfast-bar panel sells and what the next level then shows.
struct Offer {
    int levelNo;
    int price;
    // Keys and the values they must hold after the purchase. Before it, none of them may already
    // hold that value, or the refusal check fails.
    std::map<std::string, int> writes;
    // Path of an object in the play scene that must be active once the next level has started.
    std::string shownInPlay;
};
// GoogleTest finds this overload through the argument's type and uses it to print the parameter as
// a short label.
inline void PrintTo(const Offer& o, std::ostream* os) { *os << "level " << o.levelNo; }

class BreakfastUnlockPrompt : public BreakfastLevel, public ::testing::WithParamInterface<Offer> {
protected:
    // The base set-up runs first, so nothing it stores can overwrite these zeros.
    void SetUp() override {
        BreakfastLevel::SetUp();
        for (const char* done : {"isTutorial", "isCoffeeTutorial", "isBurnTutorial", "isbreadBurnTutorial"})
            fc::Prefs::setInt(done, 0);
    }
    // Counts over the whole trace, which is not cleared here: the level played first gives 1, and
    // the start after the purchase makes it 2.
    int scenesLoaded() const {
        return static_cast<int>(std::count(h->traces().begin(), h->traces().end(), "scene loaded mode1_new"));
    }
    std::string panel() const { return "level_buy_panel/prompt_level" + std::to_string(GetParam().levelNo); }
    // Wins the level before and presses next on the result prompt; the panel opens on the next frame.
    void winAndPressNext(int levelNo) {
        play(levelNo - 1);
        untilClockRuns();
        finishLevel(manager::levelTarget, 0.5f);
        h->advance(1.5);
        pressNext();
    }
    // Also used on its own after a refusal, because the result prompt is still there and its
    // button can ask for the panel again.
    void pressNext() {
        h->tap("Window-Completed/prompt/next");
        h->step();
    }
    int timesPlayed(const std::string& clip) const {
        return static_cast<int>(std::count_if(fc::Audio::played().begin(), fc::Audio::played().end(),
                                              [&](const fc::PlayedClip& p) { return p.clip == clip; }));
    }
};

// For level 3 this means 99 coins are refused and left untouched, and 100 coins buy the item and
// leave 0.
TEST_P(BreakfastUnlockPrompt, TooFewCoinsShowTheNoCoinPanelAndExactCoinsBuyAndStartTheLevel) {
    const Offer& o = GetParam();
    winAndPressNext(o.levelNo);
    ASSERT_TRUE(h->active(panel()));
    EXPECT_TRUE(h->active("level_buy_panel/blk"));

    fc::Prefs::setInt("Total_Cash", o.price - 1);
    fc::Audio::clearPlayed();
    h->tap(panel() + "/buy");
    EXPECT_TRUE(h->active("level_buy_panel/prompt_nocoin"));
    EXPECT_TRUE(h->active(panel()));
    EXPECT_EQ(timesPlayed("popUpin"), 1);
    EXPECT_EQ(h->prefInt("Total_Cash"), o.price - 1);
    for (auto& [key, value] : o.writes) EXPECT_NE(h->prefInt(key), value) << key;
    h->tap("level_buy_panel/prompt_nocoin/panel/close");
    // Closing the refusal closes the offer behind it as well, which is why next has to be pressed
    // again before the second attempt.
    EXPECT_FALSE(h->active(panel()));
    EXPECT_FALSE(h->active("level_buy_panel/blk"));

    fc::Prefs::setInt("Total_Cash", o.price);
    pressNext();
    ASSERT_TRUE(h->active(panel()));
    fc::Audio::clearPlayed();
    h->tap(panel() + "/buy");
    EXPECT_EQ(h->prefInt("Total_Cash"), 0);
    for (auto& [key, value] : o.writes) EXPECT_EQ(h->prefInt(key), value) << key;
    EXPECT_EQ(timesPlayed("itemBuy"), 1);
    // No further tap is made after buying: the purchase itself loads the play scene a second time
    // and selects the new level.
    EXPECT_EQ(scenesLoaded(), 2);
    EXPECT_EQ(level::selected_level, o.levelNo);
    EXPECT_EQ(h->label("level_target"),
              "Level " + std::to_string(o.levelNo) + "  Target " + std::to_string(manager::levelTarget));
    h->step();  // the stations set themselves up from the keys
    EXPECT_TRUE(h->active(o.shownInPlay));
    EXPECT_FALSE(h->active(panel()));
}

// The prices equal the first prices of the same items in the breakfast shop's catalogue, such as
// 1200 for corn, so a price change touches both lists. A dessert stores a quantity of 9 together
// with its bought flag; the other offers store a single key.
INSTANTIATE_TEST_SUITE_P(
    Panels, BreakfastUnlockPrompt,
    ::testing::Values(Offer{3, 100, {{"is_redSas_bought", 1}}, "jam_toping"},
                      Offer{5, 200, {{"LemonTeaMachine_quantity", 1}}, "coffee_place1"},
                      Offer{8, 250, {{"cupcake_quantity", 9}, {"isCupcakeBought", 1}}, "cupcake_bowl"},
                      Offer{10, 250, {{"gujia_quantity", 9}, {"isGujiaBought", 1}}, "gujia_bowl"},
                      Offer{12, 350, {{"is_yellowSas_bought", 1}}, "cheese_toping"},
                      Offer{17, 700, {{"DrinkMachine_quantity", 1}}, "beer_place1"},
                      Offer{21, 1200, {{"corn_quantity", 9}, {"isCornBought", 1}}, "corn_bowl"},
                      Offer{27, 2000, {{"is_greenSas_bought", 1}}, "salad_toping"},
                      Offer{34, 1500, {{"cake_quantity", 9}, {"isCakeBought", 1}}, "cake_bowl"},
                      Offer{42, 3000, {{"sandwich_quantity", 9}, {"isSandwichBought", 1}}, "sandwich_bowl"}));

class BreakfastUnlockPanels : public BreakfastLevel {};

TEST_F(BreakfastUnlockPanels, StartHiddenInThePlaySceneAndTheShopButtonOpensTheShop) {
    play(4);
    // The same ten levels as in the offers above; a panel added there belongs in this list too.
    for (int levelNo : {3, 5, 8, 10, 12, 17, 21, 27, 34, 42})
        EXPECT_FALSE(h->active("level_buy_panel/prompt_level" + std::to_string(levelNo)));
    EXPECT_FALSE(h->active("level_buy_panel/prompt_nocoin"));
    EXPECT_FALSE(h->active("level_buy_panel/prompt_exit"));
    untilClockRuns();
    auto& prompt = h->component<showLevelPrompt>("level_buy_panel");
    // The panel follows prompt_no, not the level in play: 34 opens here while level 4 is running.
    // The number is set before the flag, so the request is complete when the next frame handles
    // it.
    prompt.prompt_no = 34;
    prompt.is_show_levelprompt = true;
    h->step();
    h->tap("level_buy_panel/prompt_level34/store");
    EXPECT_EQ(h->scene(), "store");
}

TEST_F(BreakfastUnlockPanels, ARequestForALevelWithoutAPanelOpensNothingAndIsConsumed) {
    play(4);
    untilClockRuns();
    auto& prompt = h->component<showLevelPrompt>("level_buy_panel");
    prompt.prompt_no = 4;
    prompt.is_show_levelprompt = true;
    h->step();
    // The flag is cleared even though no panel matches, so the request does not stay pending, and
    // the blk object stays hidden.
    EXPECT_FALSE(prompt.is_show_levelprompt);
    EXPECT_FALSE(h->active("level_buy_panel/blk"));
    h->key("escape");  // the play scene has no back-key handling here
    EXPECT_EQ(h->scene(), "mode1_new");
}

}  // namespace
