#pragma once

// Incremental achievements the drink and dessert stations step, one step per 50 served. Their ids belong
// to the game-services set-up like the others in AchievementIds.
struct StationAchievementIds {
    static constexpr const char* drinksServed = "achievement_drinks_served";
    static constexpr const char* dessertsServed = "achievement_desserts_served";
};
