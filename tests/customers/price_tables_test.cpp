/*
 * Checks the price and station-time tables of the restaurants against rows written out here by
 * hand. A test stores an upgrade level in the preferences, calls the pricing or timing code and
 * compares the answer with the entry for that level. Prices are returned to the caller, while the
 * setTimes() functions write their results back into the preferences. The breakfast and sea food
 * price objects remember the triple they read last, so the order of calls on one object matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customers/itemPrices.h"
#include "customers/itemPrices_cupcake.h"
#include "customers/itemPrices_forth.h"
#include "customers/itemPrices_saladBar.h"
#include "platform/prefs/Prefs.h"
#include "support/GameHarness.h"

namespace {

using Triple = std::array<int, 3>;
using Row = std::array<Triple, 5>;

// The rows as the price list gives them, written out independently of the game's tables.
const Row kToast{{{15, 12, 10}, {18, 14, 11}, {22, 17, 13}, {27, 21, 15}, {34, 26, 18}}};
// A row is indexed by upgrade level 0 to 4, then by band 0 to 2: kButter[2][1] is 27. kButter,
// kJam and kSalad agree in bands 0 and 1 and differ in band 2 alone, so a mix-up between them
// shows only there.
const Row kButter{{{20, 15, 10}, {27, 20, 13}, {36, 27, 17}, {48, 36, 22}, {64, 48, 29}}};
const Row kJam{{{20, 15, 11}, {27, 20, 14}, {36, 27, 18}, {48, 36, 24}, {64, 48, 32}}};
const Row kSalad{{{20, 15, 12}, {27, 20, 16}, {36, 27, 21}, {48, 36, 28}, {64, 48, 37}}};
const Row kDessert{{{10, 7, 5}, {12, 9, 6}, {15, 12, 8}, {19, 16, 10}, {24, 21, 13}}};
// Equal to kButter except at level 4, band 0, where it has 54 instead of 64. kSaladBar54b differs
// from kJam in the same single place, so these rows cannot be merged with the breakfast ones.
const Row kSaladBar54a{{{20, 15, 10}, {27, 20, 13}, {36, 27, 17}, {48, 36, 22}, {54, 48, 29}}};
const Row kSaladBar54b{{{20, 15, 11}, {27, 20, 14}, {36, 27, 18}, {48, 36, 24}, {54, 48, 32}}};

// GoogleTest builds a new fixture for each test, so upgrade levels stored by one test do not reach
// the next.
class PriceAndTimingTables : public ::testing::Test {
protected:
    GameHarness h;  // a fresh preference store
};

TEST_F(PriceAndTimingTables, BreakfastPricesByUpgradeLevelAndBand) {
    using Op = int (itemPrices::*)(int);
    // One line ties together a pricing method, the preference key it reads, the expected row and
    // the tag under which the served dish is billed.
    struct Case {
        Op op;
        const char* key;
        const Row* row;
        const char* servedTag;
    };
    // Method, key and tag names do not line up: the lemonTea method is billed as ordered+coffee,
    // drink as ordered+beer, cupcake as ordered+cake and cake as ordered+cookie. The keys also mix
    // "Upgrade" and "upgrade", and they must match to the letter.
    const Case cases[] = {
        {&itemPrices::toast_price_OnUpgrade, "toast_Upgrade_No", &kToast, "ordered+toast"},
        {&itemPrices::toast_butter_price_OnUpgrade, "yellowSas_Upgrade_No", &kButter, "ordered+toast+butter"},
        {&itemPrices::toast_jam_price_OnUpgrade, "redSas_Upgrade_No", &kJam, "ordered+toast+jam"},
        {&itemPrices::toast_salad_price_OnUpgrade, "greenSas_Upgrade_No", &kSalad, "ordered+toast+salad"},
        {&itemPrices::lemonTea_price_OnUpgrade, "lemonTea_Upgrade_No", &kButter, "ordered+coffee"},
        {&itemPrices::honeyTea_price_OnUpgrade, "honeyTea_Upgrade_No", &kButter, "ordered+drink"},
        {&itemPrices::drink_price_OnUpgrade, "coldDrink_Upgrade_No", &kButter, "ordered+beer"},
        {&itemPrices::cupcake_price_OnUpgrade, "cupcake_upgrade_No", &kDessert, "ordered+cake"},
        {&itemPrices::gujia_price_OnUpgrade, "gujia_upgrade_No", &kDessert, "ordered+pudding"},
        {&itemPrices::cake_price_OnUpgrade, "cake_upgrade_No", &kDessert, "ordered+cookie"},
        {&itemPrices::corn_price_OnUpgrade, "corn_upgrade_No", &kDessert, "ordered+fish1"},
        {&itemPrices::sandwich_price_OnUpgrade, "sandwich_upgrade_No", &kDessert, "ordered+fish2"},
    };
    auto prices = std::make_shared<itemPrices>();
    for (const Case& c : cases)
        for (int level = 0; level <= 4; ++level) {
            // The level changes while the same object lives on, so a price has to follow the
            // stored level at the time of the call, not the one found at construction.
            fc::Prefs::setInt(c.key, level);
            for (int band = 0; band <= 2; ++band) {
                // shared_ptr has no ->* operator, so the object is dereferenced before the member
                // pointer is applied.
                EXPECT_EQ(((*prices).*c.op)(band), (*c.row)[size_t(level)][size_t(band)])
                    << c.key << " level " << level << " band " << band;
                // Billing by tag must reach the same cell as the direct call: ordered+toast at
                // level 3, band 1 gives 21 both ways.
                EXPECT_EQ(prices->priceOfServedTag(c.servedTag, band), (*c.row)[size_t(level)][size_t(band)])
                    << c.servedTag;
            }
        }
    // The prefix decides: "order+" marks a waiting entry, "ordered+" a served one. The answer -1
    // cannot be mistaken for a price, since the rows hold positive numbers.
    EXPECT_EQ(prices->priceOfServedTag("order+toast", 0), -1) << "a waiting entry is not billed";
    EXPECT_EQ(prices->priceOfServedTag("Untagged", 0), -1);
}

TEST_F(PriceAndTimingTables, FirstStartPricesAndAnOutOfRangeLevelKeepingTheLastRow) {
    auto prices = std::make_shared<itemPrices>();
    EXPECT_EQ(prices->toast_price_OnUpgrade(0), 15);  // no key stored: level 0
    EXPECT_EQ(prices->toast_price_OnUpgrade(2), 10);
    fc::Prefs::setInt("toast_Upgrade_No", 3);
    EXPECT_EQ(prices->toast_price_OnUpgrade(0), 27);
    // Level 5 lies past the table, so the object keeps the level 3 triple {27, 21, 15}: band 1
    // gives 21, and after the level of -1 band 2 still gives 15.
    fc::Prefs::setInt("toast_Upgrade_No", 5);
    EXPECT_EQ(prices->toast_price_OnUpgrade(1), 21) << "the row read last";
    fc::Prefs::setInt("toast_Upgrade_No", -1);
    EXPECT_EQ(prices->toast_price_OnUpgrade(2), 15);

    // A new object has no earlier row to fall back on. Its start triple is not level 0 of the
    // dessert row either: band 0 gives 7, where level 0 would give 10.
    auto fresh = std::make_shared<itemPrices>();
    fc::Prefs::setInt("cake_upgrade_No", 9);
    EXPECT_EQ(fresh->cake_price_OnUpgrade(0), 7) << "before any valid row: the start triple";
    EXPECT_EQ(fresh->cake_price_OnUpgrade(7), 4) << "a band past 2 reads no further than the triple";
}

TEST_F(PriceAndTimingTables, SaladBarPricesByDishName) {
    struct Case {
        const char* name;
        const char* key;
        const Row* row;
    };
    // Plain roti and the candies share the breakfast rows and nacho shares kJam, with 64 at its
    // top level; the other dishes stop at 54 there.
    const Case cases[] = {
        {"roti", "rotiUpgradeNo_saladBar", &kToast},           {"roti+salad", "saladUpgradeNo_saladBar", &kSaladBar54a},
        {"roti+nacho", "nachoUpgradeNo_saladBar", &kJam},      {"roti+nodle", "nodleUpgradeNo_saladBar", &kSaladBar54b},
        {"tea", "teaUpgradeNo_saladBar", &kSaladBar54b},       {"hotTea", "hotTeaUpgradeNo_saladBar", &kSaladBar54b},
        {"frenchFry", "fryUpgradeNo_saladBar", &kSaladBar54b}, {"candy1", "candy1UpgradeNo_saladBar", &kDessert},
        {"candy2", "candy2UpgradeNo_saladBar", &kDessert},     {"candy3", "candy3UpgradeNo_saladBar", &kDessert},
    };
    auto prices = std::make_shared<itemPrices_saladBar>();
    for (const Case& c : cases)
        for (int level = 0; level <= 4; ++level) {
            fc::Prefs::setInt(c.key, level);
            for (int band = 0; band <= 2; ++band)
                EXPECT_EQ(prices->itemPRICES(c.name, band), (*c.row)[size_t(level)][size_t(band)])
                    << c.name << " level " << level << " band " << band;
        }
    // The object used above has already priced dishes, so a new one is needed to see the answers
    // for a name that matches nothing.
    auto fresh = std::make_shared<itemPrices_saladBar>();
    EXPECT_EQ(fresh->itemPRICES("Roti", 0), 10) << "names are case-sensitive; nothing priced yet";
    EXPECT_EQ(fresh->itemPRICES("", 2), 5);
}

TEST_F(PriceAndTimingTables, SeaFoodPricesByDishNameWithToppedDishesByTheirTopping) {
    const Row food{{{49, 47, 45}, {54, 52, 50}, {56, 54, 52}, {58, 56, 54}, {60, 58, 56}}};
    const Row topped{{{54, 52, 50}, {58, 56, 54}, {61, 59, 57}, {63, 61, 60}, {67, 65, 63}}};
    const Row pizza{{{40, 39, 38}, {44, 43, 42}, {47, 46, 45}, {50, 49, 48}, {53, 52, 51}}};
    const Row pizzaTopped{{{47, 46, 45}, {52, 50, 49}, {54, 53, 52}, {57, 56, 55}, {60, 59, 58}}};
    const Row juice{{{22, 21, 20}, {24, 23, 22}, {26, 25, 24}, {28, 27, 26}, {30, 29, 28}}};
    const Row candy{{{9, 8, 8}, {10, 9, 9}, {11, 10, 10}, {12, 11, 11}, {13, 12, 12}}};
    struct Case {
        // The names and keys are put together in the loops below, so the case owns them as
        // strings; a plain pointer into such a temporary would dangle.
        std::string name;
        std::string key;
        const Row* row;
    };
    std::vector<Case> cases;
    // A topped dish reads the topping's key and not the dish's, so mt1UpgradeNo_forth prices
    // food1, food2 and food3 with topping1 alike.
    for (int n = 1; n <= 3; ++n) {
        cases.push_back({"food" + std::to_string(n), "food" + std::to_string(n) + "UpgradeNo_forth", &food});
        for (int m = 1; m <= 4; ++m)
            cases.push_back({"food" + std::to_string(n) + "+topping" + std::to_string(m),
                             "mt" + std::to_string(m) + "UpgradeNo_forth", &topped});
    }
    cases.push_back({"pizzaBase", "pizzaUpgradeNo_forth", &pizza});
    for (int t = 1; t <= 3; ++t)
        cases.push_back({"pizzaBase+topping" + std::to_string(t),
                         "pizzaTopping" + std::to_string(t) + "UpgradeNo_forth", &pizzaTopped});
    // The key stems differ from the dish names: juice1 reads drink1UpgradeNo_forth and candy1
    // reads rs1UpgradeNo_forth.
    for (int j = 1; j <= 2; ++j)
        cases.push_back({"juice" + std::to_string(j), "drink" + std::to_string(j) + "UpgradeNo_forth", &juice});
    for (int c = 1; c <= 2; ++c)
        cases.push_back({"candy" + std::to_string(c), "rs" + std::to_string(c) + "UpgradeNo_forth", &candy});
    // 3 plain foods, 3 x 4 topped ones, 1 plain pizza, 3 topped pizzas, 2 juices and 2 candies
    // make 23, so a loop that loses a case is noticed.
    ASSERT_EQ(cases.size(), 23u);

    auto prices = std::make_shared<itemPrices_forth>();
    for (const Case& c : cases)
        for (int level = 0; level <= 4; ++level) {
            fc::Prefs::setInt(c.key, level);
            for (int band = 0; band <= 2; ++band)
                EXPECT_EQ(prices->itemPRICES(c.name, band), (*c.row)[size_t(level)][size_t(band)])
                    << c.name << " level " << level << " band " << band;
        }

    // Topping and dish get different levels to show which one counts: topping level 2 gives 61,
    // while level 0 would give 54 in the topped row and 49 in the plain one.
    fc::Prefs::setInt("mt3UpgradeNo_forth", 2);
    fc::Prefs::setInt("food2UpgradeNo_forth", 0);
    EXPECT_EQ(prices->itemPRICES("food2+topping3", 0), 61);
    fc::Prefs::setInt("pizzaUpgradeNo_forth", 0);
    // This call must come right before the unknown name, which repeats its triple and so gives 40
    // as well.
    EXPECT_EQ(prices->itemPRICES("pizzaBase", 0), 40);
    EXPECT_EQ(prices->itemPRICES("lobster", 0), 40) << "an unknown name reads the dish priced last";
}

TEST_F(PriceAndTimingTables, CupcakeLayersAndReadyDessertsByUpgradeLevel) {
    struct Case {
        int layer;
        const char* name;
        const char* key;
        std::array<int, 4> price;
    };
    // Layers 1 to 5 are priced even with an empty or made-up name, while on layer 6 the name picks
    // the dessert and its key: ReadyToServe_2 at level 2 costs 19. These tables have four levels,
    // 0 to 3.
    const Case cases[] = {
        {0, "base_1", "base_upgradeNo", {5, 6, 7, 9}},
        {1, "", "baseFill_upgradeNo", {10, 12, 13, 15}},
        {2, "x", "cream_upgradeNo", {5, 6, 7, 9}},
        {3, "x", "icing_upgradeNo", {10, 12, 13, 15}},
        {4, "x", "fruits1_upgradeNo", {15, 17, 18, 20}},
        {5, "x", "topping1_upgradeNo", {7, 9, 10, 12}},
        {6, "ReadyToServe_1", "Pudding1_upgradeNo", {12, 14, 15, 17}},
        {6, "ReadyToServe_2", "Pudding2_upgradeNo", {15, 17, 19, 22}},
        {6, "ReadyToServe_3", "Pudding3_upgradeNo", {18, 20, 22, 25}},
    };
    for (const Case& c : cases) {
        for (int level = 0; level <= 3; ++level) {
            fc::Prefs::setInt(c.key, level);
            EXPECT_EQ(itemPrices_cupcake::cupcakePrice(c.layer, c.name), c.price[size_t(level)])
                << c.key << " level " << level;
        }
        // No earlier row is kept here: level 4 gives 0 although level 3 was priced just before.
        fc::Prefs::setInt(c.key, 4);
        EXPECT_EQ(itemPrices_cupcake::cupcakePrice(c.layer, c.name), 0) << c.key << " past its last level";
        fc::Prefs::setInt(c.key, -1);
        EXPECT_EQ(itemPrices_cupcake::cupcakePrice(c.layer, c.name), 0);
    }
    // The loop left this key at -1, which would give 0 by itself. At level 1 the dessert costs 17,
    // so the zeros below come from the unknown name and the layers outside 0 to 6.
    fc::Prefs::setInt("Pudding2_upgradeNo", 1);
    EXPECT_EQ(itemPrices_cupcake::cupcakePrice(6, "ReadyToServe_4"), 0);
    EXPECT_EQ(itemPrices_cupcake::cupcakePrice(7, "ReadyToServe_2"), 0);
    EXPECT_EQ(itemPrices_cupcake::cupcakePrice(-1, "ReadyToServe_2"), 0);
}

TEST_F(PriceAndTimingTables, StationTimesWrittenAtCreationByEachMachinesUpgradeLevel) {
    struct Case {
        const char* restaurant;
        // setTimes() is called without an object, so the plain function of any restaurant fits in
        // here.
        std::function<void()> setTimes;
        const char* upgradeKey;
        const char* key;
        std::array<int, 5> seconds;
    };
    // One upgrade key can drive two times: at toaster level 2 the making time is 6 and the destroy
    // time 9. Better machines work faster, and their burning or destroy times grow or stay the
    // same.
    const Case cases[] = {
        {"breakfast", itemPrices::setTimes, "ToasterMachine_Upgrade_No", "toaster_timer", {8, 7, 6, 5, 4}},
        {"breakfast", itemPrices::setTimes, "ToasterMachine_Upgrade_No", "toaster_destroyTimer", {8, 8, 9, 9, 10}},
        {"breakfast", itemPrices::setTimes, "HoneyTeaMachine_Upgrade_No", "tea_timer", {10, 8, 7, 6, 4}},
        {"breakfast",
         itemPrices::setTimes,
         "HoneyTeaMachine_Upgrade_No",
         "tea_destroyTimer",
         {1000, 1000, 1000, 1000, 1000}},
        {"breakfast", itemPrices::setTimes, "LemonTeaMachine_Upgrade_No", "coffee_timer", {10, 8, 7, 6, 4}},
        {"breakfast",
         itemPrices::setTimes,
         "LemonTeaMachine_Upgrade_No",
         "coffee_destroyTimer",
         {1000, 1000, 1000, 1000, 1000}},
        {"breakfast", itemPrices::setTimes, "DrinkMachine_Upgrade_No", "beer_timer", {10, 8, 7, 6, 4}},
        {"salad bar",
         itemPrices_saladBar::setTimes,
         "stoveUpgradeNo_saladBar",
         "stoveMakingTime_saladBar",
         {8, 7, 6, 5, 4}},
        {"salad bar",
         itemPrices_saladBar::setTimes,
         "stoveUpgradeNo_saladBar",
         "stoveBurningTime_saladBar",
         {10, 12, 13, 14, 16}},
        {"salad bar",
         itemPrices_saladBar::setTimes,
         "teaMachineUpgradeNo_saladBar",
         "teaMakingTime_saladBar",
         {9, 8, 7, 6, 4}},
        {"salad bar",
         itemPrices_saladBar::setTimes,
         "hotTeaMachineUpgradeNo_saladBar",
         "hotTeaMakingTime_saladBar",
         {9, 8, 7, 6, 4}},
        {"salad bar",
         itemPrices_saladBar::setTimes,
         "fryMachineUpgradeNo_saladBar",
         "frenchFryTime_saladBar",
         {10, 8, 7, 6, 4}},
        {"sea food", itemPrices_forth::setTimes, "potUpgradeNo_forth", "potCookingTime_forth", {8, 7, 6, 5, 4}},
        {"sea food", itemPrices_forth::setTimes, "potUpgradeNo_forth", "potBurningTime_forth", {10, 12, 13, 14, 16}},
        {"sea food",
         itemPrices_forth::setTimes,
         "drinkMachine1UpgradeNo_forth",
         "teaMakingTime_forth",
         {9, 8, 7, 6, 4}},
        {"sea food",
         itemPrices_forth::setTimes,
         "drinkMachine2UpgradeNo_forth",
         "teaMakingTime2_forth",
         {9, 8, 7, 6, 4}},
        {"sea food",
         itemPrices_forth::setTimes,
         "pizzaMachineUpgradeNo_forth",
         "pizzaMakingTime_forth",
         {10, 8, 7, 6, 4}},
    };
    for (const Case& c : cases) {
        // Clearing the store keeps a time written by an earlier case from passing for this one,
        // since several cases share a setTimes(). A key that was not written then reads as -1.
        fc::Prefs::deleteAll();
        for (int level = 0; level <= 4; ++level) {
            fc::Prefs::setInt(c.upgradeKey, level);
            c.setTimes();
            EXPECT_EQ(fc::Prefs::getInt(c.key, -1), c.seconds[size_t(level)])
                << c.restaurant << " " << c.key << " at level " << level;
        }
        // A level past the table writes nothing: the time stays as it was.
        fc::Prefs::setInt(c.key, 77);
        // 5 is the first level past the tables, and 77 occurs in none of the rows, so a write of
        // any listed time would show.
        fc::Prefs::setInt(c.upgradeKey, 5);
        c.setTimes();
        EXPECT_EQ(fc::Prefs::getInt(c.key, -1), 77) << c.restaurant << " " << c.key;
    }
}

TEST_F(PriceAndTimingTables, ColdDrinksNeverSpoilWhateverTheMachinesLevel) {
    fc::Prefs::setInt("DrinkMachine_Upgrade_No", 5);
    itemPrices::setTimes();
    // This time is written even though level 5 is past the table, unlike beer_timer, which stays
    // absent. That is why beer_destroyTimer does not fit the cases of the test above.
    EXPECT_EQ(fc::Prefs::getInt("beer_destroyTimer", -1), 1000);
    EXPECT_FALSE(fc::Prefs::hasKey("beer_timer"));
    // First start: no upgrade stored, every machine at level 0.
    fc::Prefs::deleteAll();
    itemPrices::setTimes();
    EXPECT_EQ(fc::Prefs::getInt("toaster_timer", -1), 8);
    EXPECT_EQ(fc::Prefs::getInt("toaster_destroyTimer", -1), 8);
    EXPECT_EQ(fc::Prefs::getInt("beer_timer", -1), 10);
}

}  // namespace
