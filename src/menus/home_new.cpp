/*
 * Counts days from two stored dates each time the menu object awakes. The first date moves forward
 * with each new day and drives the consecutive-day count; the second is written only when missing
 * and gives the days since then. Both counts can report achievements.
 */
#include "home_new.h"

#include "core/PrefCodec.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "services/AchievementIds.h"
#include "services/Billing_New.h"
#include "services/LeaderboardScript_New.h"

FC_REGISTER_COMPONENT(home_new)

fc::DateTime home_new::installation_date;
fc::DateTime home_new::day_pass;
fc::DateTime home_new::current_date;
std::string home_new::caldays1;
std::string home_new::caldays2;

namespace {
int prefInt(const char* key) {
    if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, 0);
    return fc::Prefs::getInt(key, 0);
}
}  // namespace

void home_new::awake() {
    LSN = LeaderboardScript_New::onEngine();
    installation_date = PrefCodec::now();
    if (!fc::Prefs::hasKey("installation_date")) PrefCodec::storeDate("installation_date", installation_date);
    if (!fc::Prefs::hasKey("GameInstalled_date")) PrefCodec::storeDate("GameInstalled_date", installation_date);
    current_date = PrefCodec::now();

    day_pass = PrefCodec::loadDate("installation_date");
    const int d1 = PrefCodec::daysBetween(day_pass, current_date);
    caldays1 = std::to_string(d1);
    // Exactly one day extends the run and moves the stored date; a result of 0 or less changes
    // nothing. With isTestingId set, the step from 9 to 10 resets the count to 0 and increments
    // the achievement.
    if (d1 == 1) {
        installation_date = PrefCodec::now();
        PrefCodec::storeDate("installation_date", installation_date);
        fc::Prefs::setInt("rowDayCount", prefInt("rowDayCount") + 1);
        if (prefInt("rowDayCount") > 9 && PrefCodec::loadBool("isTestingId")) {
            fc::Prefs::setInt("rowDayCount", 0);
            if (auto* lsn = LSN.get()) lsn->incrementAchievement(AchievementIds::daysInARow, 1);
        }
    } else if (d1 > 1) {
        installation_date = PrefCodec::now();
        PrefCodec::storeDate("installation_date", installation_date);
        fc::Prefs::setInt("rowDayCount", 0);
    }

    day_pass = PrefCodec::loadDate("GameInstalled_date");
    const int d2 = PrefCodec::daysBetween(day_pass, current_date);
    caldays2 = std::to_string(d2);
    // There is no once-only flag here: from day 30 on, each awake reports again.
    if (d2 >= 30 && PrefCodec::loadBool("isTestingId"))
        if (auto* lsn = LSN.get()) lsn->reportAchievement(AchievementIds::celebrationTime);
    if (d2 >= 100) fc::Prefs::setInt("gameDayCount", 100);

    Billing_New::bannerShowAds();
}
