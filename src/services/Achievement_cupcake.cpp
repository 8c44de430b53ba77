/*
 * Turns the cupcake shop's stored counters and flags into achievement reports. start() finds the
 * reporter, seeds missing keys, derives the two purchase flags from the item counts, and reports
 * only if the "isTestingId" flag is set. The state that lasts between runs is in the preferences.
 * Tiers and flags are read without being reset, so an unlock that has been earned is reported
 * again at each later start.
 */
#include "Achievement_cupcake.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "LeaderboardScript_New.h"
#include "core/PrefCodec.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(Achievement_cupcake)

namespace {

// Tests for the exact value, so a single key that is below or above it makes the result false.
bool allEqual(std::initializer_list<const char*> keys, int value) {
    return std::all_of(keys.begin(), keys.end(), [value](const char* k) { return fc::Prefs::getInt(k) == value; });
}

}  // namespace

void Achievement_cupcake::seedCounters() {
    // One transaction: a fresh install's first cupcake screen would otherwise wait on one disk sync per counter.
    fc::Prefs::Batch batch;
    // Only absent keys are written, so stored progress survives and a repeated call changes
    // nothing.
    for (const char* k : {"customer_serveCount", "loss_customerCount", "rowDayCount", "gameDayCount",
                          "noOfLevelsCompleted", "totalEarnings", "level_witoutLosingACustomer", "continusNoLevelWin"})
        if (!fc::Prefs::hasKey(k)) fc::Prefs::setInt(k, 0);
    for (const char* k : {"completeAllLevelsWith3Stars", "complete_1Level", "buyAllItems", "UpgradeAllItems"})
        if (!fc::Prefs::hasKey(k)) PrefCodec::storeBool(k, false);
    batch.commit();
}

void Achievement_cupcake::start() {
    LSN = LeaderboardScript_New::onEngine();
    seedCounters();
    // The flag is set here but not cleared, so once stored it stays true whatever the counts do
    // later.
    if (allEqual({"baseBuyCount", "baseFillBuyCount", "creamBuyCount", "icingBuyCount", "fruitBuyCount",
                  "PuddingBuyCount", "savinPotCount"},
                 3))
        PrefCodec::storeBool("buyAllItems", true);
    if (allEqual({"base_upgradeNo", "baseFill_upgradeNo", "cream_upgradeNo", "icing_upgradeNo", "fruits1_upgradeNo",
                  "topping1_upgradeNo", "Pudding1_upgradeNo", "Pudding2_upgradeNo", "Pudding3_upgradeNo"},
                 3))
        PrefCodec::storeBool("UpgradeAllItems", true);
    // Comes after the flags are derived, so that one earned at this start is reported in the same
    // pass.
    if (PrefCodec::loadBool("isTestingId")) callAchieveMent();
}

void Achievement_cupcake::callAchieveMent() {
    // Leaves before passOn() can reset anything: without a reporter the counts are kept for a
    // later start.
    if (!LSN) return;
    auto unlock = [this](const char* id) { LSN->reportAchievement(id); };
    auto atLeast = [](const char* key, int n) { return fc::Prefs::getInt(key) >= n; };
    // The counter's value goes on as steps, then the counter starts again.
    auto passOn = [this](const char* key, const char* id) {
        const int v = fc::Prefs::getInt(key);
        if (v < 1) return;
        LSN->incrementAchievement(id, v);
        // A counter at 7 sends 7 steps and goes back to 0; without the reset the same 7 would be
        // sent again next time.
        fc::Prefs::setInt(key, 0);
    };
    using Tier = std::pair<int, const char*>;
    auto tiers = [&](const char* key, std::initializer_list<Tier> list) {
        // Reports each tier reached, not just the highest: 35 completed levels unlock both the 10
        // and the 30 tier.
        for (const Tier& t : list)
            if (atLeast(key, t.first)) unlock(t.second);
    };

    if (PrefCodec::loadBool("complete_1Level")) {
        unlock("achievement_complete_training");
        unlock("achievement_complete_first_level");
    }
    if (atLeast("level_witoutLosingACustomer", 1)) unlock("achievement_good_job");
    passOn("loss_customerCount", "achievement_500_customer_lose");
    passOn("customer_serveCount", "achievement_1000_customer_serve");
    tiers("gameDayCount", {{30, "achievement_30_days"}, {100, "achievement_celebration_time"}});
    tiers("rowDayCount", {{5, "achievement_play_perfect_5_days"},
                          {15, "achievement_play_perfect_15_days"},
                          {30, "achievement_play_perfect_30_days"}});
    tiers("noOfLevelsCompleted", {{10, "achievement_complete_10_level"},
                                  {30, "achievement_complete_30_level"},
                                  {50, "achievement_complete_50_level"},
                                  {60, "achievement_complete_60_level"}});
    tiers("totalEarnings", {{50000, "achievement_reached_50000"},
                            {100000, "achievement_reached_100000"},
                            {500000, "achievement_reached_500000"}});
    if (PrefCodec::loadBool("buyAllItems")) unlock("achievement_perfect_buyer");
    if (PrefCodec::loadBool("UpgradeAllItems")) unlock("achievement_perfect_chef");
    tiers("continusNoLevelWin", {{5, "achievement_beginner"}, {10, "achievement_trained"}});
    if (PrefCodec::loadBool("completeAllLevelsWith3Stars")) unlock("achievement_expert");
}
