#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class LeaderboardScript_New;

// A cover over a row's button shown while a condition holds.
struct StoreLock {
    enum class Kind { none, countBelow, notBought };
    Kind kind = Kind::none;
    const char* key = nullptr;
    int below = 0;
    bool holds() const;
};

// A machine or plate row. The price index is count - indexBase.
struct StoreCounted {
    const char* key;
    int start;  // the count a fresh install owns
    int max;
    int indexBase;
    bool writesPrice = true;  // a single machine leaves its price label as the scene has it
};

// A dessert or candy row: a first price, then refills.
struct StoreRefill {
    const char* stockKey;
    const char* flagKey;
    int firstPrice;
    int refillPrice;
};

// The frame the tabbed coin shops share (breakfast bar, salad bar, sea food): two tab pages of scrolled rows,
// the coin and star labels, the not-enough-coins prompt, the way back, and the four purchase rules by which
// every row sells. A shop lists its rows, each with its button operation, its fill and its press.
//
// Levels and counts come from preferences that a damaged store or a cloud merge may have put out of range, so
// every table lookup clamps: a value below the row's range reads as its lowest value, one above as maxed.
class TabbedStore : public fc::Component {
public:
    fc::Ref<fc::GameObject> Panel_Upgrades;
    fc::Ref<fc::GameObject> Panel_items;
    fc::Ref<fc::GameObject> nocoin_prompt;
    fc::Color fontHighlightColor{1.0f, 0.85f, 0.2f, 1};
    fc::Color fontColor{1, 1, 1, 1};
    std::vector<fc::Ref<fc::GameObject>> tabs;
    std::vector<fc::Ref<fc::GameObject>> widgets;
    int currentTab = 0;
    fc::Ref<fc::GameObject> total_cash_label;
    fc::Ref<fc::GameObject> total_stars;
    fc::Ref<LeaderboardScript_New> LSN;

    void describe(fc::Fields& f) override;
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

    void ToggleWidget(int index);
    void ToggleWidgetA();
    void ToggleWidgetB();
    void RefreshTabs();
    void initial_UpgradeValues();
    void initial_itemsValues();
    void nocoin_cancelBtn();
    void backbtn();

protected:
    struct Setting {
        const char* levelScreen;  // where the back button and the Back key lead
        const char* starKey;      // the restaurant's star array
        int starCount;            // how many of its entries the star label sums
        bool banner;              // asks for the banner when the scene starts
    };
    // Where the fill and press of a row are found by its button operation's name.
    struct Row {
        std::string op;
        std::function<void()> fill;
        std::function<void()> press;
    };

    virtual Setting setting() const = 0;
    // Starting values of count keys the shop prices by, written only where missing.
    virtual void seedKeys() {}
    // The star array, read when the scene starts, for the level screen's mirror.
    virtual void keepStars(const std::vector<int>& /*stars*/) {}

    std::vector<Row> upgradeRows_;
    std::vector<Row> itemRows_;

    fc::GameObject* upgradeRow(const std::string& path) const;  // "Page_1/Sprite1"
    fc::GameObject* itemRow(const std::string& path) const;

    using LockKind = StoreLock::Kind;
    using Lock = StoreLock;
    static Lock countBelow(const char* key, int n) { return {LockKind::countBelow, key, n}; }
    static Lock notBought(const char* key) { return {LockKind::notBought, key, 0}; }

    // The upgrade rule: a table of five prices indexed by the level, 0 to 4.
    void fillUpgrade(fc::GameObject* row, const char* key, const std::vector<int>& table, Lock lock = {});
    void pressUpgrade(fc::GameObject* row, const char* key, const std::vector<int>& table);

    // The counted rule: machines and plates.
    using Counted = StoreCounted;
    void fillCounted(fc::GameObject* row, const Counted& c, const std::vector<int>& table);
    // True when a machine was bought.
    // `also` makes the row's other writes in the same purchase.
    bool pressCounted(fc::GameObject* row, const Counted& c, const std::vector<int>& table,
                      const std::function<void()>& also = {});

    // The one-time rule: a bought flag.
    void fillOneTime(fc::GameObject* row, const char* flag, int price);
    void pressOneTime(fc::GameObject* row, const char* flag, int price);

    // The refill rule: ready desserts and candies bought nine portions at a time.
    using Refill = StoreRefill;
    enum class RefillPurchase { refused, first, refill };
    // The purchase a press would make with the coins held now.
    static RefillPurchase refillPurchase(const Refill& r);
    void fillRefill(fc::GameObject* row, const Refill& r);
    RefillPurchase pressRefill(fc::GameObject* row, const Refill& r, int extraFirstPortions = 0,
                               const std::function<void(RefillPurchase)>& also = {});

    // Rows sold by one of the four rules as they stand; `table` and `price` live in the shop.
    void addUpgrade(const char* op, const char* path, const char* key, const std::vector<int>* table, Lock lock = {});
    void addCounted(const char* op, const char* path, Counted rule, const std::vector<int>* table);
    void addOneTime(const char* op, const char* path, const char* flag, const int* price);
    void addRefill(const char* op, const char* path, Refill rule);

    // Reads the coins afresh; below the price shows the prompt and refuses, else takes the price and makes the
    // purchase's `writes` in one transaction (buyWithCoins), then shows the new total.
    bool pay(int price, const std::function<void()>& writes);
    void showCoins(int coins);
    void showNoCoins();

    static constexpr int kRefillPortions = 9;

private:
    fc::GameObject* pageRow(const fc::Ref<fc::GameObject>& panel, const std::string& path) const;
    void arrows(const fc::Ref<fc::GameObject>& panel, const char* right, const char* left, float rightBelow,
                float leftAbove);
};
