/*
 * Reports achievements from stored counters and flags. Counters that pass through filled() work in
 * cycles: on reaching the threshold one goes back to 0 and yields a single unlock or a single
 * step. Flags are read without being cleared, so their unlocks are reported again at each start.
 * start() has to fetch the reporter before it calls callAchieveMent(), which does nothing without
 * one.
 */
#include "Achievements.h"

#include "AchievementIds.h"
#include "LeaderboardScript_New.h"
#include "core/PrefCodec.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(Achievements)

namespace {

void seedInt(const char* key) {
    if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, 0);
}
void seedBool(const char* key) {
    if (!fc::Prefs::hasKey(key)) PrefCodec::storeBool(key, false);
}

// True when the counter has reached `threshold`, which then starts again from 0.
bool filled(const char* key, int threshold) {
    // The test has a side effect, so call it once per counter in a pass. Whatever lies above the
    // threshold goes too: 53 against 50 gives one true result and leaves 0, not 3.
    if (fc::Prefs::getInt(key) < threshold) return false;
    fc::Prefs::setInt(key, 0);
    return true;
}

}  // namespace

void Achievements::describe(fc::Fields& f) {
    // Makes the method callable by name, which is how a button's binding reaches it.
    f.method("call_achivement", [this] { call_achivement(); });
}

void Achievements::seedCounters() {
    // One transaction: a fresh install's first screen would otherwise wait on one disk sync per counter.
    fc::Prefs::Batch batch;
    for (const char* k : {"customer_serveCount", "drink_serveCount", "loss_customerCount", "toastServe_customerCount",
                          "PuddingsServe_customerCount", "burnDishesCount", "cake_buyCount", "corn_buyCount",
                          "rowDayCount", "gameDayCount", "totalEarnings", "dustbin_charges",
                          "levelsWithOutBurningADish", "customer_leftCount", "level_witoutLosingACustomer"})
        seedInt(k);
    for (const char* k : {"tutorialCompleted", "firstTymCompleteLevel", "earn100coinsMore", "earn500coinsMore",
                          "earn1000coinsMore", "completeAllLevelsWith3Stars", "complete30Levels", "complete_1Level"})
        seedBool(k);
    batch.commit();
}

void Achievements::start() {
    LSN = LeaderboardScript_New::onEngine();
    seedCounters();
    if (PrefCodec::loadBool("isTestingId")) callAchieveMent();
}

void Achievements::callAchieveMent() {
    // Must come before the first filled(): otherwise counters would be reset with nobody to report
    // to.
    if (!LSN) return;
    using Id = AchievementIds;
    auto unlock = [this](const char* id) { LSN->reportAchievement(id); };
    auto step = [this](const char* id) { LSN->incrementAchievement(id, 1); };

    if (PrefCodec::loadBool("complete_1Level")) {
        unlock(Id::newCustomer);
        unlock(Id::firstLevel);
        unlock(Id::trainingOver);
    }
    // Has to precede the next line, which resets the same counter at 10. A counter at 12 earns
    // both unlocks in this order, but would read 0 here in the other.
    if (fc::Prefs::getInt("level_witoutLosingACustomer") >= 5) unlock(Id::tryToMakeCustomersHappy);
    if (filled("level_witoutLosingACustomer", 10)) unlock(Id::happyCustomers);
    if (PrefCodec::loadBool("earn100coinsMore")) unlock(Id::hundredUnexpectedCoins);
    if (filled("loss_customerCount", 10)) step(Id::lostCustomers);
    if (filled("customer_serveCount", 10)) unlock(Id::tenServedCustomers);
    if (filled("gameDayCount", 30)) unlock(Id::celebrationTime);
    if (filled("corn_buyCount", 10)) step(Id::cornBought);
    if (filled("cake_buyCount", 10)) step(Id::cakeBought);
    if (filled("levelsWithOutBurningADish", 5)) step(Id::burnFreeLevels);
    if (filled("rowDayCount", 10)) step(Id::daysInARow);
    if (PrefCodec::loadBool("complete30Levels")) unlock(Id::thirtyLevels);
    if (PrefCodec::loadBool("completeAllLevelsWith3Stars")) unlock(Id::allLevelsThreeStars);
    if (filled("toastServe_customerCount", 50)) step(Id::toastsServed);
    if (filled("drink_serveCount", 50)) step(Id::drinksServed);
    if (filled("burnDishesCount", 50)) step(Id::binnedItems);
    // One step stands for 25000 earned, not for one coin.
    if (filled("totalEarnings", 25000)) step(Id::earnings);
    if (filled("PuddingsServe_customerCount", 50)) step(Id::dessertsServed);
}

void Achievements::call_achivement() {
    // Shares its counter with callAchieveMent(): whichever runs first at 30 days resets it, and
    // the other then finds too little.
    if (!filled("gameDayCount", 30)) return;
    if (PrefCodec::loadBool("isTestingId") && LSN) LSN->reportAchievement(AchievementIds::celebrationTime);
}
