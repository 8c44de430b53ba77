/*
 * Sets up the shared level screen for the sea-food restaurant; the level count, unlock key and
 * unlock array come from levelstardata_forth, so grid and screen cannot disagree.
 */
#include "level_forth.h"

#include "levelstardata_forth.h"

#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(level_forth)

int level_forth::selected_level = 1;

FC_REGISTER_STATIC(level_forth, selected_level)

level_forth::level_forth()
    : LevelScreenController({4, &selected_level, levelstardata_forth::kLevelCount, levelstardata_forth::kUnlockKey,
                             &levelstardata_forth::Level_no_array_forth, "forth_gamePlay", "store_forth", false,
                             ServiceButtons::None}) {}
