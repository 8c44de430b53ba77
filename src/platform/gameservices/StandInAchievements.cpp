#include "StandInAchievements.h"

#include <array>

namespace fc {

namespace {

using G = StandInAchievement::Gate;

// Breakfast bar (and the counters the salad bar and the sea-food restaurant share with it), then the cupcake
// shop. "achievement_perfect_chef" is one achievement for both sides; it is listed once.
constexpr std::array<StandInAchievement, 41> kAchievements{{
    {"achievement_new_customer", "New customer", G::Flag, "complete_1Level", 1, 0, "win level 1"},
    {"achievement_first_level", "First level", G::Flag, "complete_1Level", 1, 0, "win level 1"},
    {"achievement_training_over", "Training over", G::Flag, "complete_1Level", 1, 0, "win level 1"},
    {"achievement_try_to_happy_customers", "Happy customers, nearly", G::Counter, "level_witoutLosingACustomer", 5, 0,
     "wins in a row without a lost customer"},
    {"achievement_happy_customers", "Happy customers", G::Counter, "level_witoutLosingACustomer", 10, 0,
     "wins in a row without a lost customer"},
    {"achievement_100_unexcepted_coins", "100 unexpected coins", G::Flag, "earn100coinsMore", 1, 0,
     "end a level 100 coins over its full bar"},
    {"achievement_perfect_chef", "Perfect chef", G::Counter, "customer_serveCount", 10, 0, "customers served"},
    {"achievement_celebration_time.", "Celebration time (breakfast bar)", G::Counter, "gameDayCount", 30, 0,
     "days since installing"},
    {"achievement_30_levels_complete", "30 levels", G::Flag, "complete30Levels", 1, 0, "open level 30"},
    {"achievement_50_levels_complete", "Every level at three stars", G::Flag, "completeAllLevelsWith3Stars", 1, 0,
     "three stars on every level"},
    {"achievement_lost_customers", "Lost customers", G::Steps, "loss_customerCount", 10, 0, "customers lost"},
    {"achievement_corn_bought", "Corn buyer", G::Steps, "corn_buyCount", 10, 0, "corn bought"},
    {"achievement_cake_bought", "Cake buyer", G::Steps, "cake_buyCount", 10, 0, "cakes bought"},
    {"achievement_burnfree_levels", "Nothing burnt", G::Steps, "levelsWithOutBurningADish", 5, 0,
     "wins in a row with nothing binned"},
    {"achievement_days_in_a_row", "Days in a row", G::Steps, "rowDayCount", 10, 0, "days played in a row"},
    {"achievement_toasts_served", "Toasts served", G::Steps, "toastServe_customerCount", 50, 0, "toasts served"},
    {"achievement_drinks_served", "Drinks served", G::Steps, "drink_serveCount", 50, 0, "drinks served"},
    {"achievement_binned_items", "Binned items", G::Steps, "burnDishesCount", 50, 0, "items binned"},
    {"achievement_earnings", "Earnings", G::Steps, "totalEarnings", 25000, 0, "coins collected"},
    {"achievement_desserts_served", "Desserts served", G::Steps, "PuddingsServe_customerCount", 50, 0,
     "desserts served"},

    {"achievement_complete_training", "Training complete (cupcake shop)", G::Flag, "complete_1Level", 1, 0,
     "win level 1"},
    {"achievement_complete_first_level", "First level complete", G::Flag, "complete_1Level", 1, 0, "win level 1"},
    {"achievement_good_job", "Good job", G::Counter, "level_witoutLosingACustomer", 1, 0,
     "wins without a lost customer"},
    {"achievement_500_customer_lose", "500 lost customers", G::Steps, "loss_customerCount", 0, 500, "customers lost"},
    {"achievement_1000_customer_serve", "1000 customers served", G::Steps, "customer_serveCount", 0, 1000,
     "customers served"},
    {"achievement_30_days", "30 days", G::Counter, "gameDayCount", 30, 0, "days since installing"},
    {"achievement_celebration_time", "Celebration time (cupcake shop)", G::Counter, "gameDayCount", 100, 0,
     "days since installing"},
    {"achievement_play_perfect_5_days", "5 days in a row", G::Counter, "rowDayCount", 5, 0, "days played in a row"},
    {"achievement_play_perfect_15_days", "15 days in a row", G::Counter, "rowDayCount", 15, 0, "days played in a row"},
    {"achievement_play_perfect_30_days", "30 days in a row", G::Counter, "rowDayCount", 30, 0, "days played in a row"},
    {"achievement_complete_10_level", "10 levels complete", G::Counter, "noOfLevelsCompleted", 10, 0,
     "levels with a star"},
    {"achievement_complete_30_level", "30 levels complete", G::Counter, "noOfLevelsCompleted", 30, 0,
     "levels with a star"},
    {"achievement_complete_50_level", "50 levels complete", G::Counter, "noOfLevelsCompleted", 50, 0,
     "levels with a star"},
    {"achievement_complete_60_level", "60 levels complete", G::Counter, "noOfLevelsCompleted", 60, 0,
     "levels with a star"},
    {"achievement_reached_50000", "50000 coins", G::Counter, "totalEarnings", 50000, 0, "coins collected"},
    {"achievement_reached_100000", "100000 coins", G::Counter, "totalEarnings", 100000, 0, "coins collected"},
    {"achievement_reached_500000", "500000 coins", G::Counter, "totalEarnings", 500000, 0, "coins collected"},
    {"achievement_perfect_buyer", "Perfect buyer", G::Flag, "buyAllItems", 1, 0, "buy everything in the shop"},
    {"achievement_beginner", "Beginner", G::Counter, "continusNoLevelWin", 5, 0, "wins since the last loss"},
    {"achievement_trained", "Trained", G::Counter, "continusNoLevelWin", 10, 0, "wins since the last loss"},
    {"achievement_expert", "Expert", G::Flag, "completeAllLevelsWith3Stars", 1, 0, "three stars on every level"},
}};

}  // namespace

// The view is of a constexpr table that lives as long as the program, so the span and its strings
// may be kept. Table order is the order of the screen's rows. The length 41 is written out: a
// further row needs it raised or the build fails, and a number too high leaves rows with null
// strings, which cannot become a std::string. A Steps row uses either target, with steps 0
// ("corn_buyCount", 10, 0), or steps, with target 0 ("loss_customerCount", 0, 500); only the
// second kind unlocks by its step total.
std::span<const StandInAchievement> standInAchievements() { return kAchievements; }

}  // namespace fc
