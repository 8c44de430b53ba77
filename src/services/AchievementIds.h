#pragma once

// Achievement ids of the game-services set-up. They belong to the game's configuration there;
// gameplay names them only through these constants.
struct AchievementIds {
    static constexpr const char* newCustomer = "achievement_new_customer";
    static constexpr const char* firstLevel = "achievement_first_level";
    static constexpr const char* trainingOver = "achievement_training_over";
    static constexpr const char* tryToMakeCustomersHappy = "achievement_try_to_happy_customers";
    static constexpr const char* happyCustomers = "achievement_happy_customers";
    static constexpr const char* hundredUnexpectedCoins = "achievement_100_unexcepted_coins";
    static constexpr const char* tenServedCustomers = "achievement_perfect_chef";
    // The full stop is part of the name.
    static constexpr const char* celebrationTime = "achievement_celebration_time.";
    // Incremental achievements.
    static constexpr const char* burnFreeLevels = "achievement_burnfree_levels";
    static constexpr const char* lostCustomers = "achievement_lost_customers";
    static constexpr const char* earnings = "achievement_earnings";
    static constexpr const char* binnedItems = "achievement_binned_items";
    static constexpr const char* toastsServed = "achievement_toasts_served";
    static constexpr const char* drinksServed = "achievement_drinks_served";
    static constexpr const char* dessertsServed = "achievement_desserts_served";
    static constexpr const char* cornBought = "achievement_corn_bought";
    static constexpr const char* cakeBought = "achievement_cake_bought";
    static constexpr const char* daysInARow = "achievement_days_in_a_row";
    // Named achievements of the breakfast-bar side.
    static constexpr const char* thirtyLevels = "achievement_30_levels_complete";
    static constexpr const char* allLevelsThreeStars = "achievement_50_levels_complete";
};

// The game's one leaderboard.
struct LeaderboardIds {
    static constexpr const char* highScore = "leaderboard_high_score";
};
