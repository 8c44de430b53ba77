#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class loadLevels;

// The breakfast bar's order composer, on a customer's "order" bubble. When the bubble first shows, it takes
// the customer's item count and item codes off the level's lists and places one entry per item, within the
// level's item budgets. The budgets are written by the level table at level start.
class customerOrder2 : public fc::Component {
    FC_COMPONENT(customerOrder2)
public:
    // Item budgets by code 0 to 11: how many more of each this level may still order.
    static int toast_yellow;
    static int toast_red;
    static int toast_salad;
    static int cupcake_count;
    static int lemonTea_count;
    static int cake_count;
    static int gujia_count;
    static int honeyTea_count;
    static int toast;
    static int corn_count;
    static int sandwich_count;
    static int coldrink_count;
    static int customerWithOrder1;
    static int customerWithOrder2;
    static int customerWithOrder3;
    static int totalLevelItems;

    static constexpr int kItemCodes = 12;
    // The budget static of an item code; nullptr outside 0 to 11.
    static int* budgetOf(int code);
    // The entry tag of an item code ("order+toast+butter" for 0), empty outside 0 to 11.
    static const char* entryTagOf(int code);

    fc::Ref<fc::GameObject> order_1;
    int totalItems = 0;
    std::vector<fc::Ref<fc::GameObject>> all_Item;
    fc::Ref<fc::GameObject> orderItem1, orderItem2, orderItem3;
    int customerOrderItemCount = 0;
    fc::Ref<loadLevels> lO_nI;

    void onEnable() override;

    void findOrderItemsNo();
    void generateOrder_mode1();
    void item_order_no(int i);
    void find_AllItems();

    // The order has been drawn (it may have drawn nothing).
    bool composed() const { return composed_; }

private:
    void startUp();
    bool composed_ = false;
    std::vector<std::string> itemNames_;
};
