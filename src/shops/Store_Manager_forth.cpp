/*
 * Describes the shop in local tables inside the constructor and turns each entry into a row with
 * two closures, one that fills the row and one that handles its press. Both closures go through
 * the same small set of methods, such as Upgrade_btn and chkinitial_value, which pass the key,
 * price and scene row on to the TabbedStore helpers. Saved counts and bought flags are the shared
 * state: a buy row changes them and the upgrade locks read them. On awake the base class runs
 * first, then the level locks are laid over the item rows.
 */
#include "Store_Manager_forth.h"

#include <algorithm>

#include "core/ObjectHelpers.h"
#include "menus/levelstardata.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(Store_Manager_forth)

namespace {

// Used for the base setting and for applyLevelLocks, which counts over exactly this many entries.
constexpr int kLevelCount = 60;
// Named once because the machine row, two upgrade locks, startCount and the oven test in
// buy_MachineItems must all mean the same saved count.
constexpr const char* kPizzaMachines = "pizza_count_forth";

// The count a fresh install owns of each machine row.
int startCount(const char* key) { return std::string_view(key) == kPizzaMachines ? 0 : 1; }

}  // namespace

Store_Manager_forth::Store_Manager_forth() {
    // The number of open levels each row needs, matched to lockRows by position, so the two lists
    // have to keep the same order.
    chkLock_no = {3, 5, 6, 9, 11, 13, 15, 17, 19, 21, 23, 25, 28};
    potMachineChargers = {1500, 2500, 6000, 9000, 8000};
    drinkMachine1Chargers = drinkMachine2Chargers = pizzaMachineChargers = {1000, 3000, 5000, 8000, 8000};
    food1Charges = food2Charges = food3Charges = drink1Charges = drink2Charges = {1000, 3000, 5000, 8000, 8000};
    pizzaCharges = rs1Charges = rs2Charges = {500, 1000, 3000, 5000, 8000};
    pizzaTop1Charges = pizzaTop2Charges = pizzaTop3Charges = {500, 1200, 3500, 6000, 8000};
    mainTop1Charges = mainTop2Charges = mainTop3Charges = mainTop4Charges = {500, 1200, 3500, 6000, 8000};
    // Machine and plate prices are indexed by the count already owned. Pots start at one, so the
    // first sale takes entry 1, 3500, and the next entry 2, 6000; pizza machines start at none and
    // begin with entry 0, 2500. Each table therefore needs as many entries as the row's max.
    boiler_buyChargers = {3500, 3500, 6000};
    drinkMachine_buyChargers = {5000, 5000};
    pizzaMachine_buyChargers = {2500, 3500, 5000};
    plate_buyChargers = {1000, 1000, 2200, 5000};
    pizzaTop_buyCharges = {2500, 3500, 4000};
    mainTop_buyCharges = {2500, 3500, 3500, 6000};
    food2_buyCharges = food3_buyCharges = {1000, 6000};
    rs1_buyCharges = rs2_buyCharges = {250, 250};

    struct Upgrade {
        const char* op;
        const char* path;
        const char* key;
        std::vector<int>* table;
        Lock lock;
    };
    // An empty lock leaves the upgrade open from the start. The two drink machines share one
    // count: with one owned, the lock "below 1" is off and the lock "below 2" still holds, so the
    // second machine's upgrade and the second drink's open with the second purchase.
    const Upgrade upgrades[] = {
        {"upgrade_boiler", "Page_1/Sprite1", "potUpgradeNo_forth", &potMachineChargers, {}},
        {"upgrade_drinkmachine1", "Page_1/Sprite2", "drinkMachine1UpgradeNo_forth", &drinkMachine1Chargers,
         countBelow("tea_count_forth", 1)},
        {"upgrade_drinkmachine2", "Page_1/Sprite3", "drinkMachine2UpgradeNo_forth", &drinkMachine2Chargers,
         countBelow("tea_count_forth", 2)},
        {"upgrade_pizzaMachine", "Page_1/Sprite4", "pizzaMachineUpgradeNo_forth", &pizzaMachineChargers,
         countBelow(kPizzaMachines, 1)},
        {"upgrade_mainFood1", "Page_2/Sprite1", "food1UpgradeNo_forth", &food1Charges, {}},
        {"upgrade_mainFood2", "Page_2/Sprite2", "food2UpgradeNo_forth", &food2Charges,
         notBought("isfood2Bought_forth")},
        {"upgrade_mainFood3", "Page_2/Sprite3", "food3UpgradeNo_forth", &food3Charges,
         notBought("isfood3Bought_forth")},
        {"upgrade_pizza", "Page_2/Sprite4", "pizzaUpgradeNo_forth", &pizzaCharges, countBelow(kPizzaMachines, 1)},
        {"upgrade_pizzaTop1", "Page_3/Sprite1", "pizzaTopping1UpgradeNo_forth", &pizzaTop1Charges,
         notBought("ispizzaTop1_Bought_forth")},
        {"upgrade_pizzaTop2", "Page_3/Sprite2", "pizzaTopping2UpgradeNo_forth", &pizzaTop2Charges,
         notBought("ispizzaTop2_Bought_forth")},
        {"upgrade_pizzaTop3", "Page_3/Sprite3", "pizzaTopping3UpgradeNo_forth", &pizzaTop3Charges,
         notBought("ispizzaTop3_Bought_forth")},
        {"upgrade_mainTop1", "Page_3/Sprite4", "mt1UpgradeNo_forth", &mainTop1Charges,
         notBought("isTopping1Bought_forth")},
        {"upgrade_mainTop2", "Page_4/Sprite1", "mt2UpgradeNo_forth", &mainTop2Charges,
         notBought("isTopping2Bought_forth")},
        {"upgrade_mainTop3", "Page_4/Sprite2", "mt3UpgradeNo_forth", &mainTop3Charges,
         notBought("isTopping3Bought_forth")},
        {"upgrade_mainTop4", "Page_4/Sprite3", "mt4UpgradeNo_forth", &mainTop4Charges,
         notBought("isTopping4Bought_forth")},
        {"upgrade_rs1", "Page_4/Sprite4", "rs1UpgradeNo_forth", &rs1Charges, notBought("isCandy1_Bought_forth")},
        {"upgrade_rs2", "Page_5/Sprite1", "rs2UpgradeNo_forth", &rs2Charges, notBought("isCandy2_Bought_forth")},
        {"upgrade_drink1", "Page_5/Sprite2", "drink1UpgradeNo_forth", &drink1Charges, countBelow("tea_count_forth", 1)},
        {"upgrade_drink2", "Page_5/Sprite3", "drink2UpgradeNo_forth", &drink2Charges, countBelow("tea_count_forth", 2)},
    };
    // The closures copy the entry, since the local array ends with the constructor; only the table
    // pointer reaches back into this object, so prices are read when a closure runs.
    for (const Upgrade& u : upgrades)
        upgradeRows_.push_back({u.op,
                                [this, u] {
                                    fc::GameObject* row = upgradeRow(u.path);
                                    // A row without a lock keeps its Bar as the scene has it. For
                                    // the others the Bar is set both ways, so a refill of the row
                                    // after the purchase also takes it away.
                                    if (u.lock.kind != LockKind::none && row)
                                        fc::setActive(row->child("Bar"), u.lock.holds());
                                    chkinitial_value(u.key, *u.table, row);
                                },
                                [this, u] { Upgrade_btn(u.key, *u.table, upgradeRow(u.path)); }});
    // The pot row's upgrade has a second name.
    upgradeRows_.push_back(
        {"boiler_update", [] {},
         [this] { Upgrade_btn("potUpgradeNo_forth", potMachineChargers, upgradeRow("Page_1/Sprite1")); }});

    // max is the most that can be owned, and it is also the length of the price table.
    struct Machine {
        const char* op;
        const char* path;
        const char* key;
        std::vector<int>* table;
        int max;
    };
    const Machine machines[] = {
        {"buy_boiler", "Page_1/buy boiler", "potCount_forth", &boiler_buyChargers, 3},
        {"buy_drinkMachine", "Page_1/buy drinkMachine", "tea_count_forth", &drinkMachine_buyChargers, 2},
        {"buy_pizzaMachine", "Page_1/buy pizzaMachine", kPizzaMachines, &pizzaMachine_buyChargers, 3},
        {"buy_plate_new", "Page_1/buy_plate", "plateCount_forth", &plate_buyChargers, 4},
    };
    // Fill and press get the same key, table and max, so the price shown and the price charged
    // come from the same terms.
    for (const Machine& m : machines)
        itemRows_.push_back({m.op, [this, m] { ChkMachine_initial(m.key, *m.table, itemRow(m.path), m.max); },
                             [this, m] { buy_MachineItems(m.key, *m.table, itemRow(m.path), m.max); }});

    struct Topping {
        const char* op;
        const char* path;
        const char* flag;
        // Points at an element inside a price vector and is read on each fill or press. Changing
        // the element's value is fine, but resizing or replacing that vector can leave the pointer
        // dangling.
        const int* price;
    };
    // Food 2 and food 3 have equal price tables but use different entries: food 2 takes entry 0,
    // 1000, and food 3 takes entry 1, 6000.
    const Topping toppings[] = {
        {"buy_pizzaTop1", "Page_1/buy pizzaTop1", "ispizzaTop1_Bought_forth", &pizzaTop_buyCharges[0]},
        {"buy_pizzaTop2", "Page_1/buy pizzaTop2", "ispizzaTop2_Bought_forth", &pizzaTop_buyCharges[1]},
        {"buy_pizzaTop3", "Page_1/buy pizzaTop3", "ispizzaTop3_Bought_forth", &pizzaTop_buyCharges[2]},
        {"buy_mainTop1", "Page_1/buy mt1", "isTopping1Bought_forth", &mainTop_buyCharges[0]},
        {"buy_mainTop2", "Page_2/buy mt2", "isTopping2Bought_forth", &mainTop_buyCharges[1]},
        {"buy_mainTop3", "Page_2/buy mt3", "isTopping3Bought_forth", &mainTop_buyCharges[2]},
        {"buy_mainTop4", "Page_2/buy mt4", "isTopping4Bought_forth", &mainTop_buyCharges[3]},
        {"buy_food2", "Page_2/buy food2", "isfood2Bought_forth", &food2_buyCharges[0]},
        {"buy_food3", "Page_2/buy food3", "isfood3Bought_forth", &food3_buyCharges[1]},
    };
    for (const Topping& t : toppings)
        itemRows_.push_back({t.op, [this, t] { ChkToping_initial(t.flag, *t.price, itemRow(t.path)); },
                             [this, t] { buy_Toppings(t.flag, *t.price, itemRow(t.path)); }});

    // Copied into both closures of its row, because these locals are gone once the constructor
    // returns.
    const Refill candy{"isCandy1_count_forth", "isCandy1_Bought_forth", 1000, rs1_buyCharges[0]};
    const Refill lollipop{"isCandy2_count_forth", "isCandy2_Bought_forth", 5000, rs2_buyCharges[0]};
    itemRows_.push_back({"buy_rs1", [this, candy] { fillRefill(itemRow("Page_2/buy rs1"), candy); },
                         [this, candy] { pressRefill(itemRow("Page_2/buy rs1"), candy); }});
    // The first lollipop purchase comes with one portion more.
    itemRows_.push_back({"buy_rs2", [this, lollipop] { fillRefill(itemRow("Page_2/buy rs2"), lollipop); },
                         [this, lollipop] { pressRefill(itemRow("Page_2/buy rs2"), lollipop, 1); }});
}

void Store_Manager_forth::describe(fc::Fields& f) {
    TabbedStore::describe(f);
    f.field("lockRows", lockRows);
}

void Store_Manager_forth::awake() {
    TabbedStore::awake();
    // Has to follow the base awake so that the lock states set here are the ones that remain. It
    // is called only here, so levels opened later show the next time the shop wakes.
    applyLevelLocks();
}

TabbedStore::Setting Store_Manager_forth::setting() const {
    return {"levelScreen_forth", "Level_star_array_forth", kLevelCount, true};
}

void Store_Manager_forth::seedKeys() {
    // Only missing keys are written, so counts the player has bought up survive. The three keys
    // match the rows for which startCount gives 1; the pizza machines start at none and are left
    // unseeded.
    for (const char* key : {"potCount_forth", "plateCount_forth", "tea_count_forth"})
        if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, 1);
}

void Store_Manager_forth::applyLevelLocks() {
    const std::vector<int> open = levelstardata::loadPadded("Level_no_array_forth", kLevelCount, true);
    // Only entries equal to 1 count as open. The range end is fixed at kLevelCount, so the loaded
    // list must hold at least that many entries.
    const int openLevels = static_cast<int>(std::count(open.begin(), open.begin() + kLevelCount, 1));
    // Stops at the shorter list, so a scene with fewer or more rows than thresholds stays within
    // both.
    const size_t n = std::min(lockRows.size(), chkLock_no.size());
    for (size_t k = 0; k < n; ++k) {
        fc::GameObject* row = lockRows[k].get();
        // An empty reference is skipped but keeps its position, so the rows after it still meet
        // their own thresholds.
        if (!row) continue;
        // The threshold itself is enough: with 5 levels open, the rows needing 3 and 5 are open
        // and the one needing 6 is locked.
        const bool locked = openLevels < chkLock_no[k];
        fc::setActive(row->child("lock"), locked);
        fc::setActive(row->child("PriceTag"), !locked);
        const int at = chkLock_no[k];
        // The rows with these four thresholds also lose their Badge while locked. It is only ever
        // hidden here; an open row keeps the Badge state it already had.
        if (locked && (at == 3 || at == 6 || at == 21 || at == 23)) fc::setActive(row->child("Badge"), false);
    }
}

void Store_Manager_forth::Upgrade_btn(const char* key, const std::vector<int>& table, fc::GameObject* row) {
    pressUpgrade(row, key, table);
}

void Store_Manager_forth::chkinitial_value(const char* key, const std::vector<int>& table, fc::GameObject* row) {
    fillUpgrade(row, key, table);
}

void Store_Manager_forth::buy_MachineItems(const char* key, const std::vector<int>& table, fc::GameObject* row,
                                           int max) {
    // Compared as text, since comparing two const char pointers would compare addresses. The
    // result is captured as a bool, so the callback does not need the key.
    const bool oven = std::string_view(key) == kPizzaMachines;
    // The pizza oven's bought flag is written in the purchase, with the coins and the count.
    pressCounted(row, {key, startCount(key), max, 0}, table, [oven] {
        // Runs for each oven bought, not just the first; setting the flag again changes nothing.
        if (oven) setPrefFlag("ispizzaMachine_Bought_forth", true);
    });
}

void Store_Manager_forth::ChkMachine_initial(const char* key, const std::vector<int>& table, fc::GameObject* row,
                                             int max) {
    // Must build the same terms as buy_MachineItems, or the row would show a different price or
    // limit from the one the press applies.
    fillCounted(row, {key, startCount(key), max, 0}, table);
}

void Store_Manager_forth::buy_Toppings(const char* key, int price, fc::GameObject* row) {
    pressOneTime(row, key, price);
}

void Store_Manager_forth::ChkToping_initial(const char* key, int price, fc::GameObject* row) {
    fillOneTime(row, key, price);
}
