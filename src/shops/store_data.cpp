/*
 * Fills in the preference keys that have no value yet when the component awakes. Every write goes
 * through seed(), which skips a key that already exists, so a second run changes nothing and the
 * player's progress is kept.
 */
#include "store_data.h"

#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(store_data)

namespace {
// The test is on the key's presence and not on its value: coins spent down to a stored 0 stay 0
// and are not topped up to 999 again.
void seed(const char* key, int value) {
    if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, value);
}
}  // namespace

void store_data::awake() {
    seed("Total_Cash", 999);
    seed("leaderBoardScore", 0);
    for (const char* k :
         {"ToasterMachine_Upgrade_No", "HoneyTeaMachine_Upgrade_No", "LemonTeaMachine_Upgrade_No",
          "DrinkMachine_Upgrade_No", "toast_Upgrade_No", "honeyTea_Upgrade_No", "lemonTea_Upgrade_No",
          "coldDrink_Upgrade_No", "yellowSas_Upgrade_No", "redSas_Upgrade_No", "greenSas_Upgrade_No",
          "cupcake_upgrade_No", "gujia_upgrade_No", "corn_upgrade_No", "cake_upgrade_No", "sandwich_upgrade_No"})
        seed(k, 0);
    // The quantities differ per machine, so they stay out of the zero loop above; there, the first
    // value written would win.
    seed("ToasterMachine_quantity", 1);
    seed("HoneyTeaMachine_quantity", 1);
    seed("LemonTeaMachine_quantity", 0);
    seed("DrinkMachine_quantity", 0);
    // Bools are the ints 1 and 0.
    for (const char* k : {"is_yellowSas_bought", "is_greenSas_bought", "is_redSas_bought"}) seed(k, 0);
    for (const char* k : {"cupcake_quantity", "gujia_quantity", "corn_quantity", "cake_quantity", "sandwich_quantity"})
        seed(k, 0);
    for (const char* k : {"isCupcakeBought", "isGujiaBought", "isCornBought", "isCakeBought", "isSandwichBought"})
        seed(k, 0);
    seed("breadPlate_Number", 1);
    seed("toaster_timer", 8);
    seed("tea_timer", 10);
    seed("beer_timer", 10);
    seed("coffee_timer", 10);
    for (const char* k : {"toaster_destroyTimer", "tea_destroyTimer", "beer_destroyTimer", "coffee_destroyTimer"})
        seed(k, 8);
}
