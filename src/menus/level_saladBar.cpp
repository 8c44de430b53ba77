/*
 * Sets up the shared level screen for the salad bar. Count, key and unlock array are taken from
 * levelstardata_saladBar, and selected_level is passed by address so that it stays shared.
 */
#include "level_saladBar.h"

#include "levelstardata_saladBar.h"

#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(level_saladBar)

int level_saladBar::selected_level = 1;

FC_REGISTER_STATIC(level_saladBar, selected_level)

level_saladBar::level_saladBar()
    : LevelScreenController({3, &selected_level, levelstardata_saladBar::kLevelCount,
                             levelstardata_saladBar::kUnlockKey, &levelstardata_saladBar::Level_no_arraySaladBar,
                             "saladBar_gameplay", "store_saladBar", false, ServiceButtons::None}) {}
