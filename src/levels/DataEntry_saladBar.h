#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The salad bar's level table on "levelLoader": writes a level's parameters into `manager` and builds the
// two shuffled lists the customers' orders are drawn from (items per customer, item codes).
class DataEntry_saladBar : public fc::Component {
    FC_COMPONENT(DataEntry_saladBar)
public:
    static constexpr int kLevelCount = 60;
    static constexpr int kItemCodes = 10;
    // The dish name of an item code 0 to 9 ("roti", "roti+salad", ...); empty outside.
    static const char* dishNameOf(int code);
    // The table seconds less the level range's cut.
    static int levelSeconds(int levelNo);

    fc::Ref<fc::GameObject> order_1;
    int totalItems = 0;
    std::vector<fc::Ref<fc::GameObject>> all_Item;
    int roti_count = 0, rotiSalad_count = 0, rotiNodle_count = 0, rotiNacho_count = 0;
    int candy1_count = 0, candy2_count = 0, candy3_count = 0;
    int fry_count = 0, tea_count = 0, hotTea_count = 0;
    int customerWithOrder3 = 0, customerWithOrder2 = 0, customerWithOrder1 = 0;
    std::string OrderMode_saladBar = "OrderMode_saladBar";
    int time_total = 0;
    std::vector<int> custOrderNO;
    std::vector<int> itemsArray;

    void awake() override;
    void describe(fc::Fields& f) override;

    void dataEntry();
    void SetData();
    void arrangeCustomerOrderNo();
    void find_AllItems();
    void initialValue();

    // The name of template slot `code`, as the entry of that code bears it; empty when there is none.
    std::string templateName(int code) const;

private:
    int* countOf(int code);
};
