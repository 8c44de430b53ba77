/*
 * Gives the shared level screen the cupcake shop's settings. It passes pointers to selected_level
 * and the grid's unlock array, so the base class and outside readers see the same static values.
 */
#include "level_cupcake.h"

#include "levelstardata_cupcake.h"

#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(level_cupcake)

int level_cupcake::selected_level = 1;

FC_REGISTER_STATIC(level_cupcake, selected_level)

level_cupcake::level_cupcake()
    : LevelScreenController({2, &selected_level, levelstardata_cupcake::kLevelCount, levelstardata_cupcake::kUnlockKey,
                             &levelstardata_cupcake::Level_no_arrayCupcake, "newGamePlay", "storeCupcake", true,
                             ServiceButtons::ClickOnly}) {}
