/*
 * Runs the cupcake shop's two panels, one selling cake layers, desserts and pots, the other
 * selling three-step upgrades. Constant tables drive both: describe turns their entries into
 * button operations, and the initial methods paint the rows from preferences. A press pays first,
 * writes its preferences inside the same purchase, and then updates the row. Level locks are
 * applied after the buy buttons are set, since they hide buttons that would otherwise show.
 */
#include "store_cupcake.h"

#include <algorithm>
#include <numeric>

#include "core/CoinPurchase.h"
#include "core/ObjectHelpers.h"
#include "menus/levelstardata.h"
#include "menus/levelstardata_cupcake.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"

FC_REGISTER_COMPONENT(store_cupcake)

namespace {

constexpr int kLevelCount = 60;
// Serves both as the most layers of a kind and as the number of upgrade steps. The upgrade methods
// index three prices with it, so raising it alone would read past them.
constexpr int kTopStep = 3;
constexpr int kSaverPrice = 1700;
constexpr int kMaxSavers = 3;

// A cake-layer variant the buy panel sells: owning `variant` or more of its kind marks it bought.
struct Layer {
    const char* op;
    const char* row;
    int price;
    const char* key;
    // A "baseBuyCount" of 2 marks "Itemb2" bought and leaves "Itemb3" for sale.
    int variant;
};
// Several rows share a key, because variants of a kind are told apart only by how many are owned.
constexpr Layer kLayers[] = {
    {"buy_c1", "Itemc1", 900, "creamBuyCount", 1},     {"buy_i1", "ItemI1", 900, "icingBuyCount", 1},
    {"buy_b2", "Itemb2", 1500, "baseBuyCount", 2},     {"buy_f1", "Itemf1", 1200, "fruitBuyCount", 1},
    {"buy_t1", "Itemt1", 1200, "toppingsBuyCount", 1}, {"buy_bf2", "Itembf2", 1500, "baseFillBuyCount", 2},
    {"buy_i2", "ItemI2", 2000, "icingBuyCount", 2},    {"buy_f2", "Itemf2", 2500, "fruitBuyCount", 2},
    {"buy_t2", "Itemt2", 2500, "toppingsBuyCount", 2}, {"buy_b3", "Itemb3", 3500, "baseBuyCount", 3},
    {"buy_c2", "Itemc2", 1500, "creamBuyCount", 2},    {"buy_bf3", "Itembf3", 3500, "baseFillBuyCount", 3},
    {"buy_i3", "ItemI3", 4000, "icingBuyCount", 3},    {"buy_f3", "Itemf3", 5000, "fruitBuyCount", 3},
    {"buy_c3", "Itemc3", 3500, "creamBuyCount", 3},    {"buy_t3", "Itemt3", 5000, "toppingsBuyCount", 3},
};

struct Upgrade {
    const char* op;
    const char* row;
    const char* key;
    // amount1 pays for the step from 0 to 1, amount3 for the step from 2 to 3.
    int amount1, amount2, amount3;
};
constexpr Upgrade kUpgrades[] = {
    {"upgrade_base", "Itembase_update", "base_upgradeNo", 900, 2500, 5000},
    {"upgrade_baseFill", "Itembf_update", "baseFill_upgradeNo", 900, 2500, 5000},
    {"upgrade_cream", "ItemC_update", "cream_upgradeNo", 1500, 3500, 6000},
    {"upgrade_icing", "ItemI_update", "icing_upgradeNo", 1500, 4000, 6000},
    {"upgrade_fruit1", "Itemf1_update", "fruits1_upgradeNo", 2200, 5000, 8000},
    {"upgrade_toping1", "Itemt1_update", "topping1_upgradeNo", 2200, 5000, 8000},
    {"upgrade_R1", "ItemR1_update", "Pudding1_upgradeNo", 3000, 6000, 9000},
    {"upgrade_R2", "ItemR2_update", "Pudding2_upgradeNo", 3000, 6000, 9000},
    {"upgrade_R3", "ItemR3_update", "Pudding3_upgradeNo", 5000, 9000, 15000},
};

// Counts start at 1 for the layers a fresh install owns one of.
int startCount(const std::string& key) { return key == "baseBuyCount" || key == "baseFillBuyCount" ? 1 : 0; }
// A stored "baseBuyCount" of 0 reads as 1 and a stored 5 reads as 3, while "creamBuyCount" may
// stay at 0.
int ownedCount(const std::string& key) { return std::clamp(fc::Prefs::getInt(key), startCount(key), kTopStep); }
int upgradeStep(const std::string& key) { return std::clamp(fc::Prefs::getInt(key), 0, kTopStep); }

void show(fc::GameObject* o, const char* child, bool on) {
    if (o) fc::setActive(o->child(child), on);
}
// Swaps the buy button for the bought mark; the price label sits inside the button and disappears
// with it.
void markBought(fc::GameObject* row) {
    show(row, "buy_btn", false);
    show(row, "bought", true);
}
void setAmount(fc::GameObject* row, int amount) {
    if (row) setLabelText(row->child("buy_btn/icon/amount"), std::to_string(amount));
}

// A ready dessert: a first price, then a lower one once its marker key exists.
struct Dessert {
    const char* op;
    const char* row;
    int coverIndex;  // its lock cover in all_lock, through which its price label is found
    int firstPrice;
    int refillPrice;
    const char* stockKey;
    const char* markerKey;
    int opens;  // the "PuddingBuyCount" it raises to
};
// coverIndex must follow the order of lock_food_number: covers 8, 12 and 16 open at 19, 27 and 35,
// the levels at which the prompt offers these desserts.
constexpr Dessert kDesserts[] = {
    {"buy_sweetBalls", "ItemR1", 8, 1200, 110, "sweetBallCount_cupcake", "IsBoughtSweetBalls", 1},
    {"buy_cookie", "ItemR2", 12, 1500, 140, "cookieCount_cupcake", "IsBoughtCookie", 2},
    {"buy_colorCandy", "ItemR3", 16, 2500, 160, "colorcandyCount_cupcake", "IsBoughtColorCandy", 3},
};

}  // namespace

// The thresholds are the levels at which the cupcake prompt makes its offers, in the same order.
// Each chk list runs parallel to its thresholds and starts with everything locked.
store_cupcake::store_cupcake() {
    lock_food_number = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39};
    lock_food_chk.assign(lock_food_number.size(), 0);
    // These are the prompt's levels for the first cream, icing, fruit and toppings and for the
    // three desserts.
    lock_Update_number = {3, 5, 9, 11, 19, 27, 35};
    lock_Update_chk.assign(lock_Update_number.size(), 0);
}

void store_cupcake::describe(fc::Fields& f) {
    f.field("total_stars", total_stars);
    f.field("total_coins", total_coins);
    f.field("foodPressed", foodPressed);
    f.field("foodUnpressed", foodUnpressed);
    f.field("upgradePressed", upgradePressed);
    f.field("upgradeUnpressed", upgradeUnpressed);
    f.field("all_lock", all_lock);
    f.field("allUpdate_lock", allUpdate_lock);
    f.method("itemBuy_btn", [this] { itemBuy_btn(); });
    f.method("itemUpgrade_btn", [this] { itemUpgrade_btn(); });
    f.method("sry_cancelBtn", [this] { sry_cancelBtn(); });
    f.methodObject("crossBtn_store", [this](fc::GameObject* o) { crossBtn_store(o); });
    f.method("buy_saver", [this] { buy_saver(); });
    f.method("initial_item", [this] { initial_item(); });
    f.method("initial_upgrades", [this] { initial_upgrades(); });
    f.method("chkLock_conditions", [this] { chkLock_conditions(); });
    // The table entry is captured by value and its row is looked up at press time, so describe can
    // run before the scene's rows are found.
    for (const Layer& l : kLayers) f.method(l.op, [this, l] { food_buy_method(row(l.row), l.price, l.key); });
    for (size_t i = 0; i < std::size(kDesserts); ++i) f.method(kDesserts[i].op, [this, i] { buyDessert(i); });
    for (const Upgrade& u : kUpgrades)
        f.method(u.op, [this, u] { upgrade_foodItems(row(u.row), u.key, u.amount1, u.amount2, u.amount3); });
}

fc::GameObject* store_cupcake::row(const std::string& name) { return fc::GameObject::findAny(name); }

// Walks from the cover to its parent, then to child 1, that child's child 0 and again child 0. A
// missing cover, parent or child ends the walk with null, so changing the order of children in the
// scene changes which label is found.
fc::GameObject* store_cupcake::dessertPriceLabel(const fc::Ref<fc::GameObject>& cover) {
    fc::GameObject* o = cover ? cover->parent() : nullptr;
    for (int index : {1, 0, 0}) o = o && index < o->childCount() ? o->childAt(index) : nullptr;
    return o;
}

// Only missing keys are written, so counts the player already has are kept.
void store_cupcake::awake() {
    // A shop opened before the first-run defaults must not sell the layers and pot a fresh install owns.
    for (const char* key : {"baseBuyCount", "baseFillBuyCount", "savinPotCount"})
        if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, 1);
    // An all_lock list shorter than the table expects just skips the labels it can't reach.
    for (const Dessert& d : kDesserts)
        if (d.coverIndex < static_cast<int>(all_lock.size()))
            setLabelText(dessertPriceLabel(all_lock[d.coverIndex]),
                         std::to_string(fc::Prefs::hasKey(d.markerKey) ? d.refillPrice : d.firstPrice));
}

// The rows are painted before the upgrade panel is hidden, which leaves the buy panel as the
// opening view. sry_panel has to be found here because pay shows it on a refusal. The star total
// adds the first 60 entries, so the loaded array needs at least that many.
void store_cupcake::start() {
    sry_panel = fc::GameObject::findRef("sry_panel");
    fc::setActive(sry_panel, false);
    Panel_itemBuy = fc::GameObject::findRef("Panel_itemBuy");
    Panel_itemUpgrade = fc::GameObject::findRef("Panel_itemUpgrade");
    initial_item();
    initial_upgrades();
    fc::setActive(Panel_itemUpgrade, false);
    showCoins(fc::Prefs::getInt("Total_Cash"));
    std::vector<int> stars = levelstardata::loadPadded(levelstardata_cupcake::kStarKey, kLevelCount, false);
    levelstardata_cupcake::Level_star_arrayCupcake = stars;
    setLabelText(total_stars.get(), std::to_string(std::accumulate(stars.begin(), stars.begin() + kLevelCount, 0)));
    foodBuy_btn = fc::GameObject::findRef("foodBuy_btn");
    foodUpdate_btn = fc::GameObject::findRef("foodUpdate_btn");
}

void store_cupcake::showCoins(int coins) { setLabelText(total_coins.get(), std::to_string(coins)); }

// `writes` runs within the coin purchase, so goods and coins change together. On a refusal nothing
// has been written, the panel appears and the coin label keeps its old total.
bool store_cupcake::pay(int price, const std::function<void()>& writes) {
    int left = 0;
    if (!buyWithCoins(price, [&](int coinsLeft) {
            left = coinsLeft;
            writes();
        })) {
        fc::setActive(sry_panel, true);
        return false;
    }
    showCoins(left);
    return true;
}

// Swaps button sprites and panels only; neither panel is repainted from preferences.
void store_cupcake::itemBuy_btn() {
    setSprite(foodBuy_btn.get(), foodPressed);
    setSprite(foodUpdate_btn.get(), upgradeUnpressed);
    fc::setActive(Panel_itemBuy, true);
    fc::setActive(Panel_itemUpgrade, false);
}

void store_cupcake::itemUpgrade_btn() {
    setSprite(foodBuy_btn.get(), foodUnpressed);
    setSprite(foodUpdate_btn.get(), upgradePressed);
    fc::setActive(Panel_itemBuy, false);
    fc::setActive(Panel_itemUpgrade, true);
}

void store_cupcake::sry_cancelBtn() { fc::setActive(sry_panel, false); }

void store_cupcake::crossBtn_store(fc::GameObject* pressed) {
    showAgain(pressed);
    fc::SceneManager::loadScene("home_cupcake");
}

// Paints pots, dessert stock and layers from preferences. The pot count is held between 1 and 3,
// and at 3 its row stops selling.
void store_cupcake::initial_item() {
    fc::GameObject* saver = row("ItemSave");
    const int savers = std::clamp(fc::Prefs::getInt("savinPotCount"), 1, kMaxSavers);
    if (saver) setLabelText(saver->child("quantity"), std::to_string(savers));
    if (savers >= kMaxSavers) markBought(saver);
    for (const Dessert& d : kDesserts)
        if (fc::GameObject* r = row(d.row))
            setLabelText(r->child("quantity"), std::to_string(fc::Prefs::getInt(d.stockKey)));
    for (const Layer& l : kLayers) {
        const bool owned = ownedCount(l.key) >= l.variant;
        fc::GameObject* r = row(l.row);
        show(r, "buy_btn", !owned);
        show(r, "bought", owned);
    }
    // This has to follow the loop above, which shows the buy button of each layer not yet owned;
    // the lock check then hides it again for layers whose level is not reached.
    chkLock_conditions();
}

// Opens covers by comparing the unlocked-level count with each threshold. With a count of 10 the
// food thresholds 3, 5, 7 and 9 are met and 11 is not.
void store_cupcake::chkLock_conditions() {
    const std::vector<int> open = levelstardata::loadPadded(levelstardata_cupcake::kUnlockKey, kLevelCount, true);
    levelstardata_cupcake::Level_no_arrayCupcake = open;
    countTotalunlock += static_cast<int>(std::count(open.begin(), open.begin() + kLevelCount, 1));
    // An opened cover is only hidden, and its row's buy button is left as the caller set it, so a
    // bought layer doesn't get its button back. A chk entry once set to 1 is not cleared here.
    auto apply = [this](std::vector<fc::Ref<fc::GameObject>>& covers, const std::vector<int>& at,
                        std::vector<int>& chk) {
        // The covers come from the scene and may differ in number from the thresholds; the
        // shortest list sets the limit.
        const size_t n = std::min({covers.size(), at.size(), chk.size()});
        for (size_t j = 0; j < n; ++j) {
            if (countTotalunlock >= at[j]) chk[j] = 1;
            fc::GameObject* cover = covers[j].get();
            if (!cover) continue;
            if (chk[j] == 1)
                cover->setActive(false);
            else
                show(cover->parent(), "buy_btn", false);
        }
    };
    apply(all_lock, lock_food_number, lock_food_chk);
    apply(allUpdate_lock, lock_Update_number, lock_Update_chk);
}

// Upgrade painting doesn't show buy buttons, so those hidden by the lock check stay hidden.
void store_cupcake::initial_upgrades() {
    for (const Upgrade& u : kUpgrades) upgrade_initial_method(row(u.row), u.key, u.amount1, u.amount2, u.amount3);
}

// Adds one to the kind's count inside the purchase instead of storing the variant. The cap at 3
// keeps a further purchase from pushing the count out of range.
void store_cupcake::food_buy_method(fc::GameObject* panel, int amount, const std::string& key) {
    if (!pay(amount, [&key] { fc::Prefs::setInt(key, std::min(ownedCount(key) + 1, kTopStep)); })) return;
    markBought(panel);
}

// The count is clamped before use, so a stored 0 counts as 1 and a purchase then stores 2. At 3
// the press does nothing and takes no coins.
void store_cupcake::buy_saver() {
    const int savers = std::clamp(fc::Prefs::getInt("savinPotCount"), 1, kMaxSavers);
    if (savers >= kMaxSavers) return;
    if (!pay(kSaverPrice, [savers] { fc::Prefs::setInt("savinPotCount", savers + 1); })) return;
    fc::GameObject* saver = row("ItemSave");
    if (saver) setLabelText(saver->child("quantity"), std::to_string(savers + 1));
    if (savers + 1 >= kMaxSavers) markBought(saver);
}

// The price must be settled before paying, because the purchase creates the marker key that
// switches later presses to the refill price. For the cookie that means 1500 the first time and
// 140 afterwards.
void store_cupcake::buyDessert(size_t index) {
    const Dessert& d = kDesserts[index];
    const int price = fc::Prefs::hasKey(d.markerKey) ? d.refillPrice : d.firstPrice;
    if (d.coverIndex < static_cast<int>(all_lock.size()))
        setLabelText(dessertPriceLabel(all_lock[d.coverIndex]), std::to_string(price));
    int stock = 0;
    const bool bought = pay(price, [&] {
        stock = fc::Prefs::getInt(d.stockKey) + 10;
        fc::Prefs::setInt(d.stockKey, stock);
        // The key's existence is what counts, so 0 is enough to mark the dessert as bought before.
        fc::Prefs::setInt(d.markerKey, 0);
        // The value is only ever raised here: buying the cookie turns 1 into 2 but leaves 3 alone.
        if (fc::Prefs::getInt("PuddingBuyCount") < d.opens) fc::Prefs::setInt("PuddingBuyCount", d.opens);
    });
    if (!bought) return;
    if (fc::GameObject* r = row(d.row)) setLabelText(r->child("quantity"), std::to_string(stock));
}

// The current step picks the price, so "upgrade_base" at step 1 charges 2500 and stores 2. The
// check against the top step must come before the lookup, as step 3 would index past the three
// prices.
void store_cupcake::upgrade_foodItems(fc::GameObject* panel, const std::string& key, int amount1, int amount2,
                                      int amount3) {
    const int step = upgradeStep(key);
    if (step >= kTopStep) return;
    const int prices[] = {amount1, amount2, amount3};
    if (!pay(prices[step], [&key, step] { fc::Prefs::setInt(key, step + 1); })) return;
    // Repaints from the preference just written, so the fills and the next price come from the
    // same code as on opening the shop.
    upgrade_initial_method(panel, key, amount1, amount2, amount3);
}

// Step 2 of "upgrade_base" shows "fill1" and "fill2", hides "fill3" and puts 5000 on the button.
// At step 3 there is no next price, so the row is marked bought instead.
void store_cupcake::upgrade_initial_method(fc::GameObject* panel, const std::string& key, int amount1, int amount2,
                                           int amount3) {
    const int step = upgradeStep(key);
    const int prices[] = {amount1, amount2, amount3};
    for (int i = 1; i <= kTopStep; ++i) show(panel, ("fill" + std::to_string(i)).c_str(), i <= step);
    if (step < kTopStep)
        setAmount(panel, prices[step]);
    else
        markBought(panel);
}
