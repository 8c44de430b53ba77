/*
 * Keeps the shared game state in statics and brings part of it in line with the preference store
 * whenever a manager awakes. Cash, unlocks and stars are loaded if their key exists and otherwise
 * written with a starting value. Tutorial and progress flags are only seeded in the store and have
 * no static here. The level fields and isTimeOut are left alone by awake, so they carry over from
 * one scene to the next.
 */
#include "manager.h"

#include "PrefCodec.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(manager)

int manager::levelTarget = 0;
int manager::levelTimeMint = 0;
int manager::levelTimeSec = 0;
int manager::totalCustomers = 7;
int manager::levelMaximumMoney = 0;
int manager::totalCash = 1000;
bool manager::isTimeOut = false;
bool manager::isDustbinAnim = false;
int manager::total_pudding = 0;
int manager::mode1_star = 0;
int manager::mode2_star = 0;
int manager::mode3_star = 0;
bool manager::isMode2Unlock = false;
bool manager::isMode3Unlock = false;

FC_REGISTER_STATIC(manager, levelTarget)
FC_REGISTER_STATIC(manager, levelTimeMint)
FC_REGISTER_STATIC(manager, levelTimeSec)
FC_REGISTER_STATIC(manager, totalCustomers)
FC_REGISTER_STATIC(manager, levelMaximumMoney)
FC_REGISTER_STATIC(manager, totalCash)
FC_REGISTER_STATIC(manager, isTimeOut)
FC_REGISTER_STATIC(manager, isDustbinAnim)
FC_REGISTER_STATIC(manager, total_pudding)
FC_REGISTER_STATIC(manager, mode1_star)
FC_REGISTER_STATIC(manager, mode2_star)
FC_REGISTER_STATIC(manager, mode3_star)
FC_REGISTER_STATIC(manager, isMode2Unlock)
FC_REGISTER_STATIC(manager, isMode3Unlock)

namespace {

void loadOrSeedBool(const char* key, bool& field) {
    if (fc::Prefs::hasKey(key))
        field = PrefCodec::loadBool(key);
    else
        PrefCodec::storeBool(key, false);
}

// A missing key is given the field's current value, so memory and store agree afterwards.
void loadOrSeedInt(const char* key, int& field) {
    if (fc::Prefs::hasKey(key))
        field = fc::Prefs::getInt(key);
    else
        fc::Prefs::setInt(key, field);
}

// An existing value is not touched: a tutorial flag already stored as false stays false at the
// next awake.
void seedBool(const char* key, bool value) {
    if (!fc::Prefs::hasKey(key)) PrefCodec::storeBool(key, value);
}

// These need an explicit true in the store, since PrefCodec::loadBool(key) reads a missing key as
// false.
constexpr const char* kTutorialsOn[] = {
    "level_2_butterTut",    "mode_1_butterTut",      "level_6_jamTut",      "mode_1_jamTut",
    "level_8_PuddingTut",   "mode_1_PuddingTut",     "level_11_CakeTut",    "mode_1_CakeTut",
    "level_16_SaladTut",    "mode_1_SaladTut",       "level_21_CookieTut",  "mode_1_CookieTut",
    "mode_1_coffeeMachine", "level_2_SausageTut",    "mode_2_SasTut",       "level_5_VegTut",
    "mode_2_VegTut",        "level_7_MuffinTut",     "mode_2_MuffineTut",   "level_10_CupCakeTut",
    "mode_2_CupCakeTut",    "level_13_cokieTut",     "mode_2_CookieTut",    "level_17_ketchupTut",
    "mode_2_ketchUpTut",    "level_22_boiledEggTut", "mode_2_boiledEggTut", "IsFirstBreadBurnTut",
};

constexpr const char* kFlagsOff[] = {
    "LevelComplete_mode2Open",
    "LevelComplete_mode3Open",
    "mode1_completed",
    "mode3_completed",
};

}  // namespace

void manager::awake() {
    // Reset on each awake because a static would otherwise keep its value from the previous scene.
    isDustbinAnim = false;

    // The stored amount wins over the one in memory: with 1500 in totalCash and 1200 stored, awake
    // leaves 1200. Changes to totalCash must therefore be stored before another manager awakes.
    if (fc::Prefs::hasKey("Total_Cash")) {
        totalCash = fc::Prefs::getInt("Total_Cash");
    } else {
        totalCash = 1000;
        fc::Prefs::setInt("Total_Cash", 1000);
    }

    if (!fc::Prefs::hasKey("ShowHighestScore")) fc::Prefs::setInt("ShowHighestScore", 0);

    // Must come after static initialisation only; the order among these loads does not matter, as
    // each key has its own field.
    loadOrSeedBool("isMode2Unlock", isMode2Unlock);
    loadOrSeedBool("isMode3Unlock", isMode3Unlock);

    loadOrSeedInt("mode1_star", mode1_star);
    loadOrSeedInt("mode2_star", mode2_star);
    loadOrSeedInt("mode3_star", mode3_star);

    for (const char* key : kTutorialsOn) seedBool(key, true);
    for (const char* key : kFlagsOff) seedBool(key, false);
    seedBool("mode1_butterApplyTut", true);
}
