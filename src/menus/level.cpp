/*
 * Gives the shared level screen the breakfast bar's settings, including pointers to selected_level
 * and the unlock array, so both sides work on the same static data. seedTutorialFlags writes only
 * missing keys, which keeps tutorial progress that is already stored.
 */
#include "level.h"

#include "core/PrefCodec.h"
#include "levelstardata.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(level)

int level::selected_level = 1;

FC_REGISTER_STATIC(level, selected_level)

namespace {

void seedBool(const char* key, bool value) {
    if (!fc::Prefs::hasKey(key)) PrefCodec::storeBool(key, value);
}

}  // namespace

level::level()
    : LevelScreenController({1, &selected_level, levelstardata::kLevelCount, levelstardata::kUnlockKey,
                             &levelstardata::Level_no_array, "mode1_new", "store", true, ServiceButtons::Screens}) {}

void level::seedTutorialFlags() {
    seedBool("isTutorial", true);
    seedBool("isCoffeeTutorial", false);
    seedBool("isBurnTutorial", false);
    seedBool("isbreadBurnTutorial", false);
}
