/*
 * Checks how saved purchases decide what the breakfast bar shows, and how missing keys of the
 * cupcake shop get their starting values. In the first part each case writes its keys, opens the
 * bar and compares the listed objects with the scene. In the second part a component fills in
 * absent prefs as soon as it is added and leaves present ones alone. Both parts depend on the
 * prefs being written before the code that reads them runs.
 */
#include <map>
#include <ostream>

#include "BreakfastBarFixture.h"
#include "stations/setup/setAllKeys.h"

namespace {

// Which breakfast-bar stations show for what the player has bought.
struct Bought {
    // A key left out is not written by the test, so the bar opens with whatever the fixture has
    // for it.
    std::map<std::string, int> keys;
    // The two lists need not cover the whole bar: a station named in neither is not checked.
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of Bought. It makes a
// failed case print its keys.
inline void PrintTo(const Bought& b, std::ostream* os) {
    for (auto& [k, v] : b.keys) *os << k << "=" << v << ";";
}

class StationVisibility : public BreakfastBar, public ::testing::WithParamInterface<Bought> {};

TEST_P(StationVisibility, FollowsTheBoughtCountsAndFlags) {
    // The keys must be in place before open, because the stations are shown or hidden while the
    // level is set up.
    for (auto& [k, v] : GetParam().keys) fc::Prefs::setInt(k, v);
    open();
    for (auto& s : GetParam().shown) EXPECT_TRUE(game->active(s)) << s << " should show";
    for (auto& h : GetParam().hidden) EXPECT_FALSE(game->active(h)) << h << " should be hidden";
}

// The plate locks show the counting rule: with 1 plate lock 1 is gone and lock 2 stays, with 4
// lock 4 is gone and lock 5 stays, and with 6 lock 6 is gone too. Toasters add up, so a count of 2
// shows toasters 1 and 2 but not 3.
INSTANTIATE_TEST_SUITE_P(
    Shop, StationVisibility,
    ::testing::Values(
        // A fresh bar: one toaster, one tea machine, no coffee, the cold drink locked, no toppings or bowls.
        Bought{{{"ToasterMachine_quantity", 1}, {"HoneyTeaMachine_quantity", 1}, {"breadPlate_Number", 1}},
               {"toaster1", "tea_place1", "coldrink_lock", "plate_lock2", "plate_lock6"},
               {"toaster2", "toaster3", "tea_place2", "coffee_place1", "coffee_place2", "beer_place1", "jam_toping",
                "cheese_toping", "salad_toping", "plate_lock1", "gujia_bowl"}},
        // Counts outside the rule leave the scene as it is.
        Bought{{{"ToasterMachine_quantity", 0}, {"HoneyTeaMachine_quantity", 7}, {"LemonTeaMachine_quantity", 5}},
               {"toaster1", "tea_place1", "plate_lock2"},
               {"toaster2", "toaster3", "tea_place2", "coffee_place1", "plate_lock1"}},
        Bought{{{"ToasterMachine_quantity", 2},
                {"HoneyTeaMachine_quantity", 3},
                {"LemonTeaMachine_quantity", 1},
                {"DrinkMachine_quantity", 1},
                {"breadPlate_Number", 4},
                {"is_redSas_bought", 1},
                {"isGujiaBought", 1},
                {"isSandwichBought", 1}},
               {"toaster1", "toaster2", "tea_place3", "coffee_place1", "beer_place1", "jam_toping", "plate_lock5",
                "gujia_bowl", "sandwich_bowl"},
               {"toaster3", "coffee_place2", "coldrink_lock", "cheese_toping", "salad_toping", "plate_lock4",
                "cupcake_bowl", "cake_bowl", "corn_bowl"}},
        Bought{{{"ToasterMachine_quantity", 3},
                {"LemonTeaMachine_quantity", 2},
                {"breadPlate_Number", 6},
                {"is_yellowSas_bought", 1},
                {"is_greenSas_bought", 1},
                {"isCupcakeBought", 1},
                {"isCornBought", 1},
                {"isCakeBought", 1}},
               {"toaster3", "coffee_place2", "cheese_toping", "salad_toping", "cupcake_bowl", "corn_bowl", "cake_bowl"},
               {"jam_toping", "plate_lock6", "gujia_bowl"}}));

TEST(CupcakeKeySeeder, WritesOnlyTheKeysThatAreMissing) {
    GameHarness game;
    // Both values differ from what the seeder would leave or are set on purpose beforehand, so an
    // overwrite would show: Total_Cash would fall from 999 to 500.
    fc::Prefs::setInt("Total_Cash", 999);
    fc::Prefs::setInt("creamBuyCount", 2);
    fc::GameObject* holder = fc::GameObject::create("keys");
    holder->addComponent<setAllKeys>();
    EXPECT_EQ(game.prefInt("Total_Cash"), 999);
    EXPECT_EQ(game.prefInt("creamBuyCount"), 2);
    EXPECT_EQ(game.prefInt("isTutorial_cupcake"), 1);
    EXPECT_EQ(game.prefInt("IsCupcakeVorlaOpen"), 0);
    // The value 0 alone does not prove that the key was written, so its presence is checked as
    // well.
    EXPECT_TRUE(game.hasPref("IsCupcakeVorlaOpen"));
    EXPECT_EQ(game.prefInt("baseBuyCount"), 1);
    EXPECT_EQ(game.prefInt("savinPotCount"), 1);
    EXPECT_EQ(game.prefInt("iscreamBought"), 1);
    EXPECT_EQ(game.prefInt("PuddingBuyCount"), 0);
    EXPECT_TRUE(game.hasPref("Pudding3_upgradeNo"));
    EXPECT_TRUE(game.hasPref("colorcandyCount_cupcake"));

    // A second component on the same object runs the seeding again. Only now is Total_Cash
    // missing, so it gets its starting 500.
    fc::Prefs::deleteKey("Total_Cash");
    holder->addComponent<setAllKeys>();
    EXPECT_EQ(game.prefInt("Total_Cash"), 500);
}

}  // namespace
