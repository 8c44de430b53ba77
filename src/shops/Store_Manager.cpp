/*
 * Sets up the breakfast bar's shop mostly as data: the constructor fills the price tables, then
 * registers upgrade and item rows that tie an operation name to a scene path, a preference key and
 * a price. Filling and selling go through the helpers inherited from TabbedStore. Corn and cake
 * have buy methods of their own, because their purchases also move a counter that leads to an
 * achievement. An item's buy row and its upgrade lock are linked only by naming the same
 * preference key, so both strings have to change together.
 */
#include "Store_Manager.h"

#include "menus/levelstardata.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "services/AchievementIds.h"
#include "services/LeaderboardScript_New.h"

FC_REGISTER_COMPONENT(Store_Manager)

namespace {

// Shared by the fill lambda in the constructor and the buy method, so the row shows the same terms
// it sells at.
constexpr StoreRefill kCorn{"corn_quantity", "isCornBought", 1200, 89};
constexpr StoreRefill kCake{"cake_quantity", "isCakeBought", 1500, 89};
constexpr const char* kCornRow = "Page_2/buy corn";
constexpr const char* kCakeRow = "Page_2/buy cake";

// Adds one purchase to a counter; every tenth is one step of its achievement.
bool countPurchase(const char* counter, bool stepAllowed) {
    // The count is stored before the step is decided, so a purchase that may not complete a step
    // still counts. With steps allowed, a stored 8 becomes 9 and returns false; the next purchase
    // makes 10, resets the counter to 0 and returns true.
    int n = fc::Prefs::getInt(counter) + 1;
    fc::Prefs::setInt(counter, n);
    if (!stepAllowed || n <= 9) return false;
    fc::Prefs::setInt(counter, 0);
    return true;
}

}  // namespace

Store_Manager::Store_Manager() {
    // A chained assignment copies the list into each table, so the tables start equal but can be
    // changed one by one. The rows below take the tables' addresses, which ties them to this
    // object.
    toasterMachineChargers = HoneyTeaMachineChargers = LemonTeaMachineChargers = {300, 1000, 3000, 8000, 8000};
    DrinkMachineChargers = {500, 1200, 4000, 8000, 8000};
    toastChargers = HoneyTeaChargers = LemonTeaChargers = DrinkChargers = {300, 800, 2500, 5000, 1000};
    yellowSasChargers = redSasChargers = greenSasChargers = {500, 1500, 3000, 5000, 5000};
    cupcakeChargers = gujiaChargers = cornChargers = cakeChargers = sandwichChargers = {500, 1000, 1500, 3000, 4000};
    toasterMachine_buyChargers = {1000, 5000, 5000};
    HoneyTeaMachine_buyChargers = {1500, 5000, 5000};
    LemonTeaMachine_buyChargers = {200, 3000};
    // The price is copied here, so a later change to drinkMachine_buyCharge does not reach this
    // table.
    drinkMachine_buyChargers = {drinkMachine_buyCharge};
    plateCharges = {500, 1000, 1500, 3000, 5000, 7000};

    addUpgrade("upgrade_toaster", "Page_1/Sprite1", "ToasterMachine_Upgrade_No", &toasterMachineChargers);
    addUpgrade("upgrade_HoneyTeaMachine", "Page_1/Sprite2", "HoneyTeaMachine_Upgrade_No", &HoneyTeaMachineChargers);
    // The machine's upgrade and the upgrade of its drink on Page_2 wait on the same count, so the
    // first lemon tea machine opens both; the cold drink pair works alike.
    addUpgrade("upgrade_LemonTeaMachine", "Page_1/Sprite3", "LemonTeaMachine_Upgrade_No", &LemonTeaMachineChargers,
               countBelow("LemonTeaMachine_quantity", 1));
    addUpgrade("upgrade_ColdDrinkMachine", "Page_1/Sprite4", "DrinkMachine_Upgrade_No", &DrinkMachineChargers,
               countBelow("DrinkMachine_quantity", 1));
    addUpgrade("upgrade_toast", "Page_2/Sprite1", "toast_Upgrade_No", &toastChargers);
    addUpgrade("upgrade_HoneyTea", "Page_2/Sprite2", "honeyTea_Upgrade_No", &HoneyTeaChargers);
    addUpgrade("upgrade_LemonTea", "Page_2/Sprite3", "lemonTea_Upgrade_No", &LemonTeaChargers,
               countBelow("LemonTeaMachine_quantity", 1));
    addUpgrade("upgrade_ColdDrink", "Page_2/Sprite4", "coldDrink_Upgrade_No", &DrinkChargers,
               countBelow("DrinkMachine_quantity", 1));
    addUpgrade("upgrade_yellowSas", "Page_3/Sprite1", "yellowSas_Upgrade_No", &yellowSasChargers,
               notBought("is_yellowSas_bought"));
    addUpgrade("upgrade_redSas", "Page_3/Sprite2", "redSas_Upgrade_No", &redSasChargers, notBought("is_redSas_bought"));
    addUpgrade("upgrade_greenSas", "Page_3/Sprite3", "greenSas_Upgrade_No", &greenSasChargers,
               notBought("is_greenSas_bought"));
    addUpgrade("upgrade_cupcake", "Page_3/Sprite4", "cupcake_upgrade_No", &cupcakeChargers,
               notBought("isCupcakeBought"));
    addUpgrade("upgrade_gujia", "Page_4/Sprite1", "gujia_upgrade_No", &gujiaChargers, notBought("isGujiaBought"));
    addUpgrade("upgrade_corn", "Page_4/Sprite2", "corn_upgrade_No", &cornChargers, notBought("isCornBought"));
    addUpgrade("upgrade_cake", "Page_4/Sprite3", "cake_upgrade_No", &cakeChargers, notBought("isCakeBought"));
    addUpgrade("upgrade_sandwich", "Page_4/Sprite4", "sandwich_upgrade_No", &sandwichChargers,
               notBought("isSandwichBought"));

    // After the key come the count owned at the start and the most that can be owned: toasters go
    // from 1 to 3, which leaves two to buy.
    addCounted("buy_toaster", "Page_1/buy toster", {"ToasterMachine_quantity", 1, 3, 1}, &toasterMachine_buyChargers);
    addCounted("buy_honeyTeaMachine", "Page_1/buy honey tea", {"HoneyTeaMachine_quantity", 1, 3, 1},
               &HoneyTeaMachine_buyChargers);
    addCounted("buy_lemonTeaMachine", "Page_1/buy lemon tea", {"LemonTeaMachine_quantity", 0, 2, 0},
               &LemonTeaMachine_buyChargers);
    // A single machine: its price label is the scene's own text.
    addCounted("buy_coldDrinkMachine", "Page_1/buy coldDrink", {"DrinkMachine_quantity", 0, 1, 0, false},
               &drinkMachine_buyChargers);
    addCounted("buy_plate", "Page_2/buy_plate", {"breadPlate_Number", 1, 6, 1}, &plateCharges);
    addOneTime("buy_yellowSas", "Page_1/buy yellow", "is_yellowSas_bought", &yellowSas_buyCharge);
    addOneTime("buy_redSas", "Page_1/buy red", "is_redSas_bought", &redSas_buyCharge);
    addOneTime("buy_greenSas", "Page_1/buy salad", "is_greenSas_bought", &greenSas_buyCharge);
    addRefill("buy_cupCake", "Page_1/buy cupcake", {"cupcake_quantity", "isCupcakeBought", 250, cupcake_buyCharger});
    addRefill("buy_gujia", "Page_2/buy gugiya", {"gujia_quantity", "isGujiaBought", 250, gujia_buyCharger});
    addRefill("buy_sandwich", "Page_2/buy sandwitch",
              {"sandwich_quantity", "isSandwichBought", 3000, sandwich_buyCharge});
    // Pushed by hand rather than through addRefill, so that a press runs the buy method with its
    // purchase counter.
    itemRows_.push_back({"buy_corn", [this] { fillRefill(itemRow(kCornRow), kCorn); }, [this] { buy_corn(); }});
    itemRows_.push_back({"buy_cake", [this] { fillRefill(itemRow(kCakeRow), kCake); }, [this] { buy_cake(); }});
}

TabbedStore::Setting Store_Manager::setting() const {
    return {"home", levelstardata::kStarKey, levelstardata::kLevelCount, false};
}

// Replaces the shared star array with a copy of the given list.
void Store_Manager::keepStars(const std::vector<int>& stars) { levelstardata::Level_star_array = stars; }

// The purchase count is written in the purchase, with the coins, stock and flag.
void Store_Manager::buy_corn() {
    // Every corn purchase counts, the first as well; only a refill can complete a step.
    pressRefill(itemRow(kCornRow), kCorn, 0, [this](RefillPurchase kind) {
        // countPurchase stands left of LSN, so the count moves on even when LSN is null. From an
        // empty counter the first purchase stores 1, eight refills bring it to 9, and the ninth
        // refill completes the step.
        if (countPurchase("corn_buyCount", kind == RefillPurchase::refill) && LSN)
            LSN->incrementAchievement(AchievementIds::cornBought, 1);
    });
}

void Store_Manager::buy_cake() {
    // Only refills count towards the cake achievement.
    pressRefill(itemRow(kCakeRow), kCake, 0, [this](RefillPurchase kind) {
        // The kind is tested first so that the first purchase leaves the counter untouched; from
        // an empty counter it takes ten refills to complete a step.
        if (kind == RefillPurchase::refill && countPurchase("cake_buyCount", true) && LSN)
            LSN->incrementAchievement(AchievementIds::cakeBought, 1);
    });
}
