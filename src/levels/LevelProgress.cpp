/*
 * Writes what a won level leaves behind in the preferences. The two array methods load a padded
 * array, change at most one element and store it only if something changed, then return it so the
 * caller can refresh its own copy. countWin keeps two separate winning streaks, adds the cash to
 * the leaderboard score and reports achievements.
 */
#include "LevelProgress.h"

#include "core/PrefCodec.h"
#include "customers/PrefInts.h"
#include "menus/levelstardata.h"
#include "platform/prefs/Prefs.h"
#include "services/AchievementIds.h"
#include "services/LeaderboardScript_New.h"

std::vector<int> LevelProgress::unlockNext(const std::string& key, int levelCount, int levelNo) {
    std::vector<int> unlocks = levelstardata::loadPadded(key, levelCount, true);
    // Level numbers start at 1 and elements at 0, so index levelNo is the level after the one won:
    // winning level 3 sets element 3, which is level 4. The last level has no such slot and stores
    // nothing.
    if (levelNo >= 1 && levelNo < levelCount) {
        unlocks[levelNo] = 1;
        PrefCodec::storeIntArray(key, unlocks);
    }
    return unlocks;
}

std::vector<int> LevelProgress::keepBestStars(const std::string& key, int levelCount, int levelNo, int stars) {
    std::vector<int> best = levelstardata::loadPadded(key, levelCount, false);
    // An equal or lower result leaves the stored array untouched: 2 stars after an earlier 3 write
    // nothing.
    if (levelNo >= 1 && levelNo <= levelCount && stars > best[levelNo - 1]) {
        best[levelNo - 1] = stars;
        PrefCodec::storeIntArray(key, best);
    }
    return best;
}

void LevelProgress::countWin(int levelNo, int cash, int levelMaximumMoney, LeaderboardScript_New* leaderboard,
                             bool firstLevelAndBonus) {
    fc::Prefs::Batch counters;  // every counter of the win reaches the disk in one transaction
    auto report = [leaderboard](const char* id) {
        if (leaderboard) leaderboard->reportAchievement(id);
    };

    // Five won levels in a row without a dustbin charge make one step of the burn-free achievement.
    if (readIntPref("dustbin_charges") >= 1) {
        // One charge is enough to end the streak. The charge count is cleared too, so that it does
        // not also spoil the next win.
        fc::Prefs::setInt("dustbin_charges", 0);
        fc::Prefs::setInt("levelsWithOutBurningADish", 0);
    } else {
        const int clean = readIntPref("levelsWithOutBurningADish") + 1;
        fc::Prefs::setInt("levelsWithOutBurningADish", clean);
        if (clean >= 5) {
            fc::Prefs::setInt("levelsWithOutBurningADish", 0);
            if (leaderboard) leaderboard->incrementAchievement(AchievementIds::burnFreeLevels, 1);
        }
    }

    if (firstLevelAndBonus && levelNo == 1) {
        PrefCodec::storeBool("complete_1Level", true);
        report(AchievementIds::newCustomer);
        report(AchievementIds::firstLevel);
        report(AchievementIds::trainingOver);
    }

    if (readIntPref("customer_leftCount") >= 1) {
        fc::Prefs::setInt("customer_leftCount", 0);
        fc::Prefs::setInt("level_witoutLosingACustomer", 0);
    } else {
        const int kept = readIntPref("level_witoutLosingACustomer") + 1;
        fc::Prefs::setInt("level_witoutLosingACustomer", kept);
        // Wins 5 to 9 of a streak report the first achievement each time. Win 10 reports both and
        // starts the streak again from 0.
        if (kept >= 5) report(AchievementIds::tryToMakeCustomersHappy);
        if (kept >= 10) {
            fc::Prefs::setInt("level_witoutLosingACustomer", 0);
            report(AchievementIds::happyCustomers);
        }
    }

    fc::Prefs::setInt("leaderBoardScore", readIntPref("leaderBoardScore") + cash);

    // With a maximum of 250, cash of 350 earns the bonus and 349 does not.
    if (firstLevelAndBonus && cash >= levelMaximumMoney + 100) {
        PrefCodec::storeBool("earn100coinsMore", true);
        report(AchievementIds::hundredUnexpectedCoins);
    }
    counters.commit();
}
