#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../support/GameHarness.h"
#include "StandInHost.h"
#include "core/PrefCodec.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "services/AchievementIds.h"
#include "services/Achievements.h"
#include "services/LeaderboardScript_New.h"

namespace {

using Prefs = std::map<std::string, int>;
using Calls = std::vector<std::string>;  // "unlock id" or "step id n", in the order the host got them

// One row of a threshold table. `before` is stored ahead of the scene load, `reported` is the
// complete list of expected calls in order, and `after` names just the keys to check, so an empty
// `after` leaves the counters unchecked.
struct Case {
    const char* what;
    Prefs before;
    Calls reported;
    Prefs after;
};

// The scene with one of the two components starts on top of the persistent "Engine".
class AchievementScene : public ::testing::Test {
protected:
    // The harness is a local of each test and is gone by now, so this also drops calls recorded
    // while it was being destroyed.
    ~AchievementScene() override { resetHost(); }

    // Order matters here: the preferences and the testing flag must be in place before the scene
    // loads, because the components act on them during the load and the first step. The caller
    // owns the returned harness and has to keep it alive while it reads preferences through it.
    std::unique_ptr<GameHarness> start(const char* scene, const Prefs& prefs, bool testingId = true) {
        HarnessOptions o;
        o.assetsDir = FC_TEST_ASSETS_DIR;
        o.bootstrap = true;
        auto h = std::make_unique<GameHarness>(o);
        fc::GameObject* engine = h->find("Engine");
        // The component is added only when the "Engine" lacks it, so there are never two of them
        // from this helper.
        if (!engine->getComponent<LeaderboardScript_New>()) engine->addComponent<LeaderboardScript_New>();
        PrefCodec::storeBool("isTestingId", testingId);
        for (const auto& [k, v] : prefs) fc::Prefs::setInt(k, v);
        // Clearing after the "Engine" is built and before the scene loads leaves only the calls
        // made from the scene load onwards.
        resetHost();
        h->load(scene);
        h->step();
        return h;
    }
    // Turns the host's record into the short text form of the tables. Calls of other methods are
    // skipped, so they cannot fail a comparison, while a recorded call with too few arguments
    // throws from at().
    static Calls reported() {
        Calls out;
        for (const auto& c : host().calls()) {
            if (c.method == "CallUnlockAchievements") out.push_back("unlock " + c.args.at(0));
            if (c.method == "CallUnlockIncrementalAchievements")
                out.push_back("step " + c.args.at(0) + " " + c.args.at(1));
        }
        return out;
    }
    // Each row gets a harness of its own, destroyed at the end of the loop body, so a flag stored
    // for one row is not carried into the next by the harness.
    void run(const char* scene, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            auto h = start(scene, c.before);
            // The vectors are compared whole: an extra call, a missing one or a changed order
            // fails the row.
            EXPECT_EQ(reported(), c.reported);
            // The fallback of -1 tells a missing key from a stored 0. The "nothing earned" rows
            // expect 0 without storing anything, so they pass only if the component wrote the
            // counter itself.
            for (const auto& [k, v] : c.after) EXPECT_EQ(h->prefInt(k, -1), v) << k;
        }
    }
};

// In this scene a counter that reaches its last threshold goes back to 0 and any surplus is lost:
// 30000 earnings give one step and leave 0, while 24999 give nothing and stay. An earlier
// threshold keeps the counter: 5 levels without a lost customer unlock one achievement and stay 5,
// whereas 10 unlock two and reset. Steps are sent as 1 per full counter, not as the count, so 60
// burnt dishes are still one step.
TEST_F(AchievementScene, BreakfastBarThresholds) {
    run("achievements_breakfast",
        {
            {"nothing earned", {}, {}, {{"loss_customerCount", 0}, {"earn100coinsMore", 0}}},
            {"first level won",
             {{"complete_1Level", 1}},
             {"unlock achievement_new_customer", "unlock achievement_first_level", "unlock achievement_training_over"},
             {}},
            {"five levels without a lost customer",
             {{"level_witoutLosingACustomer", 5}},
             {"unlock achievement_try_to_happy_customers"},
             {{"level_witoutLosingACustomer", 5}}},
            {"ten levels without a lost customer",
             {{"level_witoutLosingACustomer", 10}},
             {"unlock achievement_try_to_happy_customers", "unlock achievement_happy_customers"},
             {{"level_witoutLosingACustomer", 0}}},
            {"100 coins more", {{"earn100coinsMore", 1}}, {"unlock achievement_100_unexcepted_coins"}, {}},
            {"seven lost customers are not yet ten", {{"loss_customerCount", 7}}, {}, {{"loss_customerCount", 7}}},
            {"ten lost customers",
             {{"loss_customerCount", 10}},
             {"step achievement_lost_customers 1"},
             {{"loss_customerCount", 0}}},
            {"served customers",
             {{"customer_serveCount", 12}},
             {"unlock achievement_perfect_chef"},
             {{"customer_serveCount", 0}}},
            {"a hundred days",
             {{"gameDayCount", 100}},
             {"unlock achievement_celebration_time."},
             {{"gameDayCount", 0}}},
            {"twelve days in a row",
             {{"rowDayCount", 12}},
             {std::string("step ") + AchievementIds::daysInARow + " 1"},
             {{"rowDayCount", 0}}},
            {"earnings step once, the rest is not kept",
             {{"totalEarnings", 30000}},
             {"step achievement_earnings 1"},
             {{"totalEarnings", 0}}},
            {"every incremental counter full",
             {{"corn_buyCount", 10},
              {"cake_buyCount", 11},
              {"levelsWithOutBurningADish", 5},
              {"toastServe_customerCount", 50},
              {"drink_serveCount", 50},
              {"burnDishesCount", 60},
              {"PuddingsServe_customerCount", 50}},
             {"step achievement_corn_bought 1", "step achievement_cake_bought 1", "step achievement_burnfree_levels 1",
              "step achievement_toasts_served 1", "step achievement_drinks_served 1", "step achievement_binned_items 1",
              "step achievement_desserts_served 1"},
             {{"corn_buyCount", 0},
              {"cake_buyCount", 0},
              {"levelsWithOutBurningADish", 0},
              {"toastServe_customerCount", 0},
              {"drink_serveCount", 0},
              {"burnDishesCount", 0},
              {"PuddingsServe_customerCount", 0}}},
            {"just below every threshold",
             {{"corn_buyCount", 9},
              {"levelsWithOutBurningADish", 4},
              {"toastServe_customerCount", 49},
              {"totalEarnings", 24999},
              {"gameDayCount", 29}},
             {},
             {{"corn_buyCount", 9}, {"toastServe_customerCount", 49}, {"totalEarnings", 24999}}},
            {"level grid flags",
             {{"complete30Levels", 1}, {"completeAllLevelsWith3Stars", 1}},
             {"unlock achievement_30_levels_complete", "unlock achievement_50_levels_complete"},
             {}},
        });
}

// Here lost and served customers are passed on at once as that many steps and then zeroed: 7 lost
// customers send "step ... 7", where the breakfast scene waits for ten. Day, level, earnings and
// win counters keep their values, so thresholds are cumulative and reported from low to high: 50
// levels unlock the achievements for 10, 30 and 50.
TEST_F(AchievementScene, CupcakeShopThresholds) {
    // Seven counters at 3 each are what the "every item bought" row needs to set buyAllItems.
    const Prefs allThree = {{"baseBuyCount", 3},  {"baseFillBuyCount", 3}, {"creamBuyCount", 3}, {"icingBuyCount", 3},
                            {"fruitBuyCount", 3}, {"PuddingBuyCount", 3},  {"savinPotCount", 3}};
    // One counter a single purchase short, 2 instead of 3, is enough to keep buyAllItems at 0,
    // which shows that the items are not summed up.
    Prefs twoPots = allThree;
    twoPots["savinPotCount"] = 2;
    run("achievements_cupcake",
        {
            {"nothing earned", {}, {}, {{"noOfLevelsCompleted", 0}, {"buyAllItems", 0}, {"UpgradeAllItems", 0}}},
            {"lost customers go on as steps",
             {{"loss_customerCount", 7}, {"customer_serveCount", 3}},
             {"step achievement_500_customer_lose 7", "step achievement_1000_customer_serve 3"},
             {{"loss_customerCount", 0}, {"customer_serveCount", 0}}},
            {"a hundred days",
             {{"gameDayCount", 100}},
             {"unlock achievement_30_days", "unlock achievement_celebration_time"},
             {{"gameDayCount", 100}}},
            {"twelve days in a row",
             {{"rowDayCount", 12}},
             {"unlock achievement_play_perfect_5_days"},
             {{"rowDayCount", 12}}},
            {"levels, earnings and wins in a row",
             {{"noOfLevelsCompleted", 50}, {"totalEarnings", 100000}, {"continusNoLevelWin", 10}},
             {"unlock achievement_complete_10_level", "unlock achievement_complete_30_level",
              "unlock achievement_complete_50_level", "unlock achievement_reached_50000",
              "unlock achievement_reached_100000", "unlock achievement_beginner", "unlock achievement_trained"},
             {{"noOfLevelsCompleted", 50}, {"totalEarnings", 100000}, {"continusNoLevelWin", 10}}},
            {"first level and a level without a lost customer",
             {{"complete_1Level", 1}, {"level_witoutLosingACustomer", 1}, {"completeAllLevelsWith3Stars", 1}},
             {"unlock achievement_complete_training", "unlock achievement_complete_first_level",
              "unlock achievement_good_job", "unlock achievement_expert"},
             {}},
            {"two saving pots are not all items", twoPots, {}, {{"buyAllItems", 0}}},
            {"every item bought", allThree, {"unlock achievement_perfect_buyer"}, {{"buyAllItems", 1}}},
            {"every item upgraded",
             {{"base_upgradeNo", 3},
              {"baseFill_upgradeNo", 3},
              {"cream_upgradeNo", 3},
              {"icing_upgradeNo", 3},
              {"fruits1_upgradeNo", 3},
              {"topping1_upgradeNo", 3},
              {"Pudding1_upgradeNo", 3},
              {"Pudding2_upgradeNo", 3},
              {"Pudding3_upgradeNo", 3}},
             {"unlock achievement_perfect_chef"},
             {{"UpgradeAllItems", 1}}},
            {"a flag once earned stays",
             {{"buyAllItems", 1}},
             {"unlock achievement_perfect_buyer"},
             {{"buyAllItems", 1}}},
        });
}

// The values lie above thresholds that would otherwise act: 12 lost customers would be reported by
// either scene and reset. With the flag off they stay as stored, yet keys that were not stored
// must exist afterwards, because creating the counters does not depend on the flag.
TEST_F(AchievementScene, WithoutTestingIdTheCountersAreSeededButNothingIsReportedOrReset) {
    for (const char* scene : {"achievements_breakfast", "achievements_cupcake"}) {
        SCOPED_TRACE(scene);
        auto h = start(scene, {{"loss_customerCount", 12}, {"gameDayCount", 40}, {"baseBuyCount", 3}}, false);
        EXPECT_EQ(reported(), Calls{});
        EXPECT_EQ(h->prefInt("loss_customerCount"), 12);
        EXPECT_EQ(h->prefInt("gameDayCount"), 40);
        EXPECT_TRUE(h->hasPref("customer_serveCount"));
        EXPECT_TRUE(h->hasPref("complete_1Level"));
    }
}

// The method is called directly here, as a press of the button would, and the two values enclose
// the threshold: 29 days do nothing, 31 unlock the achievement and set the counter to 0.
TEST_F(AchievementScene, TheCelebrationButtonResetsTheDaysBeforeItsReport) {
    auto h = start("achievements_breakfast", {});
    // Drops what the scene reported while loading, so the comparisons below see only the direct
    // calls.
    resetHost();
    auto& a = h->component<Achievements>("achievements");
    fc::Prefs::setInt("gameDayCount", 29);
    a.call_achivement();
    EXPECT_EQ(reported(), Calls{});
    fc::Prefs::setInt("gameDayCount", 31);
    a.call_achivement();
    EXPECT_EQ(reported(), Calls{"unlock achievement_celebration_time."});
    EXPECT_EQ(h->prefInt("gameDayCount"), 0);
}

// No scene is loaded; both templates are instantiated over the same preferences. The 4 lost
// customers are below the ten of the breakfast rules, so the single expected call comes from the
// cupcake rules, which pass the count on as steps.
TEST_F(AchievementScene, TheMenuTemplatesCarryTheComponents) {
    auto h = std::make_unique<GameHarness>(HarnessOptions{.bootstrap = true});
    PrefCodec::storeBool("isTestingId", true);
    fc::Prefs::setInt("loss_customerCount", 4);
    resetHost();
    fc::Resources::instantiate("menus/Achievements");
    fc::Resources::instantiate("menus/Achievement_cupcake");
    h->step();
    EXPECT_EQ(reported(), Calls{"step achievement_500_customer_lose 4"});
    // Nothing stored these two keys beforehand. One is a counter from the breakfast table and the
    // other from the cupcake table, so together they are the trace of both components having
    // started.
    EXPECT_TRUE(h->hasPref("toastServe_customerCount"));
    EXPECT_TRUE(h->hasPref("continusNoLevelWin"));
}

}  // namespace
