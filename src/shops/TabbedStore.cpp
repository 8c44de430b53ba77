/*
 * Fills and sells the rows of a two-page coin shop by running lists of row closures. A derived
 * shop registers rows through the add functions; describe then exposes their presses as named
 * button operations, while the fills run from onEnable, start and the tab switches. A press works
 * out its price, goes through pay, and updates the row's labels only once the payment has
 * succeeded. Lasting state sits in preferences, so a fill can be repeated at any time to bring a
 * page back in line with them. Rows have to be registered before describe runs, because it keeps
 * references into the lists.
 */
#include "TabbedStore.h"

#include <algorithm>
#include <numeric>

#include "core/CoinPurchase.h"
#include "core/NewSoundController.h"
#include "core/ObjectHelpers.h"
#include "menus/levelstardata.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/Billing_New.h"
#include "services/LeaderboardScript_New.h"

namespace {

// At level 4 an upgrade row stops selling, so the last of five prices is looked up for the label
// but not charged.
constexpr int kTopLevel = 4;
constexpr const char* kRowsPath = "Scroll View/Container/";

// With five prices, index -1 reads the first and index 7 the last. The empty check has to come
// first: std::clamp with an upper bound of -1 below its lower bound of 0 is undefined.
int priceAt(const std::vector<int>& table, int index) {
    if (table.empty()) return 0;
    return table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

int upgradeLevel(const char* key) { return std::clamp(fc::Prefs::getInt(key), 0, kTopLevel); }

// The row helpers accept null, so a fill or press still works through its preferences when the
// scene lacks the row.
void show(fc::GameObject* row, const char* child, bool on) {
    if (row) fc::setActive(row->child(child), on);
}
void setPriceLabel(fc::GameObject* row, int price) {
    if (row) setLabelText(row->child("PriceTag/Price"), std::to_string(price));
}
void setBadge(fc::GameObject* row, int count) {
    if (row) setLabelText(row->child("Badge/BadgeLabel"), std::to_string(count));
}
void setProgress(fc::GameObject* row, float value) {
    auto* o = row ? row->child("Progress Bar") : nullptr;
    if (auto* bar = o ? o->getComponent<fc::ProgressBar>() : nullptr) bar->value = std::min(value, 1.0f);
}
void showMaxed(fc::GameObject* row) {
    show(row, "PriceTag", false);
    show(row, "upgraded", true);
}

// Disabling the selected tab's button keeps the open page from being pressed again. Only labels
// that are direct children of the tab are recoloured.
void colourTab(fc::GameObject* tab, bool selected, const fc::Color& colour) {
    if (!tab) return;
    if (auto* b = tab->getComponent<fc::Button>()) b->interactable = !selected;
    for (fc::GameObject* c : tab->children())
        if (auto* l = c->getComponent<fc::Label>()) l->color = colour;
}

}  // namespace

// With countBelow and a limit of 2, a stored count of 1 keeps the cover up and a count of 2 lifts
// it. Kind none doesn't hold, so its null key is not read.
bool StoreLock::holds() const {
    switch (kind) {
        case Kind::countBelow:
            return fc::Prefs::getInt(key) < below;
        case Kind::notBought:
            return !prefFlag(key);
        case Kind::none:
            break;
    }
    return false;
}

void TabbedStore::describe(fc::Fields& f) {
    f.field("Panel_Upgrades", Panel_Upgrades);
    f.field("Panel_items", Panel_items);
    f.field("nocoin_prompt", nocoin_prompt);
    f.field("fontHighlightColor", fontHighlightColor);
    f.field("fontColor", fontColor);
    f.field("tabs", tabs);
    f.field("widgets", widgets);
    f.method("ToggleWidgetA", [this] { ToggleWidgetA(); });
    f.method("ToggleWidgetB", [this] { ToggleWidgetB(); });
    f.method("RefreshTabs", [this] { RefreshTabs(); });
    f.method("nocoin_cancelBtn", [this] { nocoin_cancelBtn(); });
    f.method("backbtn", [this] { backbtn(); });
    f.methodInt("ToggleWidget", [this](int i) { ToggleWidget(i); });
    // The closure keeps a reference to the row inside the vector. Adding rows after this point
    // could reallocate the vector and leave the registered operations dangling.
    for (Row& r : upgradeRows_) f.method(r.op, [&r] { r.press(); });
    for (Row& r : itemRows_) f.method(r.op, [&r] { r.press(); });
}

// Keys are seeded before anything else so that later fills and presses price by the starting
// counts.
void TabbedStore::awake() {
    seedKeys();
    LSN = LeaderboardScript_New::onEngine();
    fc::setActive(nocoin_prompt, false);
    total_cash_label = fc::GameObject::findRef("Total_cash");
    total_stars = fc::GameObject::findRef("Total_stars");
}

void TabbedStore::onEnable() {
    ToggleWidget(0);
    currentTab = 0;
    initial_UpgradeValues();
    currentTab = 0;
}

// Both pages are filled up front, then the upgrade page is left showing. The star array is handed
// to keepStars in full, while the label sums only its first starCount entries, so the loaded array
// must be at least that long.
void TabbedStore::start() {
    initial_UpgradeValues();
    initial_itemsValues();
    fc::setActive(Panel_items, false);
    fc::setActive(Panel_Upgrades, true);
    showCoins(fc::Prefs::getInt("Total_Cash"));
    const Setting s = setting();
    std::vector<int> stars = levelstardata::loadPadded(s.starKey, s.starCount, false);
    keepStars(stars);
    setLabelText(total_stars.get(), std::to_string(std::accumulate(stars.begin(), stars.begin() + s.starCount, 0)));
    if (s.banner) Billing_New::bannerShowAds();
}

// Shows each scroll arrow only while there is more to see on its side. On the upgrade page an
// offset of 0 gives right only, 500 gives both and 1122 gives left only. The panel is dereferenced
// unchecked, so callers test it first.
void TabbedStore::arrows(const fc::Ref<fc::GameObject>& panel, const char* right, const char* left, float rightBelow,
                         float leftAbove) {
    fc::GameObject* scroll = panel->child("Scroll View");
    auto* view = scroll ? scroll->getComponent<fc::ScrollView>() : nullptr;
    // Without a scroll view the offset counts as 0, which shows the right arrow and hides the left
    // one.
    const float x = view ? view->contentOffset.x : 0;
    fc::setActive(panel->child(right), x < rightBelow);
    fc::setActive(panel->child(left), x > leftAbove);
}

void TabbedStore::update() {
    if (Panel_Upgrades && Panel_Upgrades->activeInHierarchy())
        arrows(Panel_Upgrades, "right_btn_upgrade", "left_btn_upgrade", 1122, 28);
    else if (Panel_items && Panel_items->activeInHierarchy())
        arrows(Panel_items, "right_btn_items", "left_btn_items", 350, 29);
    if (fc::Input::getKeyDown("escape")) fc::SceneManager::loadScene(setting().levelScreen);
}

// Everything is switched off before the chosen page and tab are switched on, so at most one is
// active. An index outside a list leaves that whole list off. currentTab is not touched here;
// callers set it themselves.
void TabbedStore::ToggleWidget(int index) {
    for (auto& w : widgets) fc::setActive(w, false);
    if (index >= 0 && index < static_cast<int>(widgets.size())) fc::setActive(widgets[index], true);
    for (auto& t : tabs) colourTab(t.get(), false, fontColor);
    if (index >= 0 && index < static_cast<int>(tabs.size())) colourTab(tabs[index].get(), true, fontHighlightColor);
}

// Recolours from currentTab alone and leaves the pages as they are.
void TabbedStore::RefreshTabs() {
    for (size_t i = 0; i < tabs.size(); ++i)
        colourTab(tabs[i].get(), static_cast<int>(i) == currentTab,
                  static_cast<int>(i) == currentTab ? fontHighlightColor : fontColor);
}

void TabbedStore::ToggleWidgetA() {
    ToggleWidget(0);
    currentTab = 0;
    initial_UpgradeValues();
}

// The page is refilled on each switch, so purchases that changed its preferences since the last
// fill show up.
void TabbedStore::ToggleWidgetB() {
    ToggleWidget(1);
    currentTab = 1;
    initial_itemsValues();
}

void TabbedStore::initial_UpgradeValues() {
    for (Row& r : upgradeRows_) r.fill();
}

void TabbedStore::initial_itemsValues() {
    for (Row& r : itemRows_) r.fill();
}

void TabbedStore::nocoin_cancelBtn() { fc::setActive(nocoin_prompt, false); }

void TabbedStore::backbtn() {
    NewSoundController::Static->Play_btnclick();
    fc::SceneManager::loadScene(setting().levelScreen);
}

fc::GameObject* TabbedStore::pageRow(const fc::Ref<fc::GameObject>& panel, const std::string& path) const {
    return panel ? panel->child(kRowsPath + path) : nullptr;
}
fc::GameObject* TabbedStore::upgradeRow(const std::string& path) const { return pageRow(Panel_Upgrades, path); }
fc::GameObject* TabbedStore::itemRow(const std::string& path) const { return pageRow(Panel_items, path); }

void TabbedStore::showCoins(int coins) { setLabelText(total_cash_label.get(), std::to_string(coins)); }
void TabbedStore::showNoCoins() { fc::setActive(nocoin_prompt, true); }

// The callback runs inside the purchase and carries the remaining coins out through `left`, which
// is why the label is updated only on success. When the purchase is refused, `writes` has not run
// and no preference of the row has changed.
bool TabbedStore::pay(int price, const std::function<void()>& writes) {
    int left = 0;
    if (!buyWithCoins(price, [&](int coinsLeft) {
            left = coinsLeft;
            writes();
        })) {
        showNoCoins();
        return false;
    }
    showCoins(left);
    return true;
}

// The closures capture the table's address, not its contents, and look the row up again at each
// call. The table and the path and key strings must therefore outlive the component's rows.
void TabbedStore::addUpgrade(const char* op, const char* path, const char* key, const std::vector<int>* table,
                             Lock lock) {
    upgradeRows_.push_back({op, [=, this] { fillUpgrade(upgradeRow(path), key, *table, lock); },
                            [=, this] { pressUpgrade(upgradeRow(path), key, *table); }});
}

void TabbedStore::addCounted(const char* op, const char* path, Counted rule, const std::vector<int>* table) {
    itemRows_.push_back({op, [=, this] { fillCounted(itemRow(path), rule, *table); },
                         [=, this] { pressCounted(itemRow(path), rule, *table); }});
}

// The price is read through the pointer at each fill and press, so a value the shop assigns after
// registering still counts.
void TabbedStore::addOneTime(const char* op, const char* path, const char* flag, const int* price) {
    itemRows_.push_back({op, [=, this] { fillOneTime(itemRow(path), flag, *price); },
                         [=, this] { pressOneTime(itemRow(path), flag, *price); }});
}

void TabbedStore::addRefill(const char* op, const char* path, Refill rule) {
    itemRows_.push_back(
        {op, [=, this] { fillRefill(itemRow(path), rule); }, [=, this] { pressRefill(itemRow(path), rule); }});
}

// ---- upgrade rule ------------------------------------------------------------------------------

void TabbedStore::fillUpgrade(fc::GameObject* row, const char* key, const std::vector<int>& table, Lock lock) {
    // Rows without a lock leave their "Bar" as the scene has it.
    if (lock.kind != LockKind::none) show(row, "Bar", lock.holds());
    const int level = upgradeLevel(key);
    setPriceLabel(row, priceAt(table, level));
    // Level 0 shows 0.2 and level 4 shows a full bar.
    setProgress(row, (level + 1) * 0.2f);
    if (level >= kTopLevel) showMaxed(row);
}

// The level is read once and used for the price, the write and the labels, so all three agree.
// Going from level 1 to 2 charges table[1], stores 2, then shows table[2] and a progress of 0.6,
// the same as fillUpgrade gives for level 2.
void TabbedStore::pressUpgrade(fc::GameObject* row, const char* key, const std::vector<int>& table) {
    const int level = upgradeLevel(key);
    if (level >= kTopLevel) return;
    if (!pay(priceAt(table, level), [&] { fc::Prefs::setInt(key, level + 1); })) return;
    NewSoundController::Static->Play_itemUpgrade();
    setPriceLabel(row, priceAt(table, level + 1));
    setProgress(row, (level + 2) * 0.2f);
    if (level + 1 >= kTopLevel) showMaxed(row);
}

// ---- counted rule ------------------------------------------------------------------------------

void TabbedStore::fillCounted(fc::GameObject* row, const Counted& c, const std::vector<int>& table) {
    // The range is start to max, so start must not exceed max.
    const int count = std::clamp(fc::Prefs::getInt(c.key), c.start, c.max);
    // With start 1, max 3 and indexBase 1, owning one machine shows table[0] and owning two shows
    // table[1]. At the maximum there is no next price to show.
    if (count < c.max && c.writesPrice) setPriceLabel(row, priceAt(table, count - c.indexBase));
    setBadge(row, count);
    if (count >= c.max) showMaxed(row);
}

// Returns false both for a maxed row, where no prompt appears, and for a refused payment, where
// pay has already shown it.
bool TabbedStore::pressCounted(fc::GameObject* row, const Counted& c, const std::vector<int>& table,
                               const std::function<void()>& also) {
    const int count = std::clamp(fc::Prefs::getInt(c.key), c.start, c.max);
    if (count >= c.max) return false;
    // Count and extra writes go into the same purchase, so a derived shop's related keys can't be
    // left behind the count.
    const bool bought = pay(priceAt(table, count - c.indexBase), [&] {
        fc::Prefs::setInt(c.key, count + 1);
        if (also) also();
    });
    if (!bought) return false;
    NewSoundController::Static->Play_itemBuy();
    if (count + 1 < c.max && c.writesPrice) setPriceLabel(row, priceAt(table, count + 1 - c.indexBase));
    setBadge(row, count + 1);
    if (count + 1 >= c.max) showMaxed(row);
    return true;
}

// ---- one-time rule -----------------------------------------------------------------------------

void TabbedStore::fillOneTime(fc::GameObject* row, const char* flag, int price) {
    // A bought row loses its price tag and gets both the cover and the "upgraded" mark.
    if (prefFlag(flag)) {
        show(row, "PriceTag", false);
        show(row, "Bar", true);
        show(row, "upgraded", true);
    } else {
        setPriceLabel(row, price);
        show(row, "Bar", false);
    }
}

void TabbedStore::pressOneTime(fc::GameObject* row, const char* flag, int price) {
    if (!pay(price, [flag] { setPrefFlag(flag, true); })) return;
    NewSoundController::Static->Play_itemBuy();
    showMaxed(row);
    show(row, "Bar", true);
}

// ---- refill rule -------------------------------------------------------------------------------

TabbedStore::RefillPurchase TabbedStore::refillPurchase(const Refill& r) {
    // Take a first price of 500 and a refill price of 100. With 300 coins a bought row gives
    // refill and an unbought one is refused; with 600 coins the unbought one gives first.
    const int coins = fc::Prefs::getInt("Total_Cash");
    const bool bought = prefFlag(r.flagKey);
    if (coins >= r.refillPrice && bought) return RefillPurchase::refill;
    if (coins < r.firstPrice || bought) return RefillPurchase::refused;
    return RefillPurchase::first;
}

void TabbedStore::fillRefill(fc::GameObject* row, const Refill& r) {
    setBadge(row, fc::Prefs::getInt(r.stockKey));
    setPriceLabel(row, prefFlag(r.flagKey) ? r.refillPrice : r.firstPrice);
}

// The kind is settled before paying, because the purchase itself sets the flag that tells first
// from refill. Extra portions go only to a first purchase: 4 in stock with 2 extra becomes 15,
// while a refill makes it 13.
TabbedStore::RefillPurchase TabbedStore::pressRefill(fc::GameObject* row, const Refill& r, int extraFirstPortions,
                                                     const std::function<void(RefillPurchase)>& also) {
    const RefillPurchase kind = refillPurchase(r);
    if (kind == RefillPurchase::refused) {
        showNoCoins();
        return kind;
    }
    const bool first = kind == RefillPurchase::first;
    int stock = 0;
    const bool bought = pay(first ? r.firstPrice : r.refillPrice, [&] {
        stock = fc::Prefs::getInt(r.stockKey) + kRefillPortions + (first ? extraFirstPortions : 0);
        fc::Prefs::setInt(r.stockKey, stock);
        setPrefFlag(r.flagKey, true);
        if (also) also(kind);
    });
    // pay checks the coins again and can still refuse; the caller then sees the same result as for
    // an early refusal.
    if (!bought) return RefillPurchase::refused;
    NewSoundController::Static->Play_itemBuy();
    if (first) setPriceLabel(row, r.refillPrice);
    setBadge(row, stock);
    return kind;
}
