#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The cupcake shop's coin shop in the scene "storeCupcake": a buy panel of cake layers, desserts and saving
// pots and an upgrade panel of three steps per kind, with rows that open as cupcake levels open.
class store_cupcake : public fc::Component {
    FC_COMPONENT(store_cupcake)
public:
    fc::Ref<fc::GameObject> sry_panel;
    fc::Ref<fc::GameObject> Panel_itemBuy;
    fc::Ref<fc::GameObject> Panel_itemUpgrade;
    fc::Ref<fc::GameObject> total_stars;
    fc::Ref<fc::GameObject> total_coins;
    std::string foodPressed = "food_pressed", foodUnpressed = "food_unpressed";
    std::string upgradePressed = "upgrade_pressed", upgradeUnpressed = "upgrade_unpressed";
    fc::Ref<fc::GameObject> foodBuy_btn;
    fc::Ref<fc::GameObject> foodUpdate_btn;
    std::vector<fc::Ref<fc::GameObject>> all_lock;
    std::vector<int> lock_food_number;
    std::vector<int> lock_food_chk;
    int countTotalunlock = 0;
    std::vector<fc::Ref<fc::GameObject>> allUpdate_lock;
    std::vector<int> lock_Update_number;
    std::vector<int> lock_Update_chk;

    store_cupcake();
    void describe(fc::Fields& f) override;
    void awake() override;
    void start() override;

    void itemBuy_btn();
    void itemUpgrade_btn();
    void sry_cancelBtn();
    void crossBtn_store(fc::GameObject* pressed);
    void buy_saver();
    void initial_item();
    void initial_upgrades();
    void chkLock_conditions();

    void food_buy_method(fc::GameObject* panel, int amount, const std::string& key);
    void upgrade_foodItems(fc::GameObject* panel, const std::string& key, int amount1, int amount2, int amount3);
    void upgrade_initial_method(fc::GameObject* panel, const std::string& key, int amount1, int amount2, int amount3);

private:
    void buyDessert(size_t index);
    void showCoins(int coins);
    // Reads the coins afresh; below the price shows the sorry panel and refuses, else takes the price and makes
    // the purchase's `writes` in one transaction (buyWithCoins), then shows the new total.
    bool pay(int price, const std::function<void()>& writes);
    static fc::GameObject* row(const std::string& name);
    static fc::GameObject* dessertPriceLabel(const fc::Ref<fc::GameObject>& cover);
};
