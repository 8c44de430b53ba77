#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The sea-food restaurant's level table on "levelLoader": the level's parameters, the split of its sea food
// into kinds, and the two shuffled lists every customer's order is drawn from.
class DataEntry_forth : public fc::Component {
    FC_COMPONENT(DataEntry_forth)
public:
    static constexpr int kLevels = 60;
    static constexpr int kItemCodes = 23;

    fc::Ref<fc::GameObject> order_1;
    int totalItems = 0;
    std::vector<fc::Ref<fc::GameObject>> all_Item;
    int customerWithOrder3 = 0, customerWithOrder2 = 0, customerWithOrder1 = 0;
    std::string OrderMode_forth = "forth/OrderMode_forth";
    int time_total = 0;
    int candy1_count = 0, candy2_count = 0;
    int pizza_count = 0, pizzaT1_count = 0, pizzaT2_count = 0, pizzaT3_count = 0;
    int seaFood_count = 0, seaFoodT1_count = 0, seaFoodT2_count = 0, seaFoodT3_count = 0, seaFoodT4_count = 0;
    int coldrink1_count = 0, coldrink2_count = 0;
    int seaFood1_count = 0, seaFood1T1_count = 0, seaFood1T2_count = 0, seaFood1T3_count = 0, seaFood1T4_count = 0;
    int seaFood2_count = 0, seaFood2T1_count = 0, seaFood2T2_count = 0, seaFood2T3_count = 0, seaFood2T4_count = 0;
    int seaFood3_count = 0, seaFood3T1_count = 0, seaFood3T2_count = 0, seaFood3T3_count = 0, seaFood3T4_count = 0;
    std::vector<int> custOrderNO;
    std::vector<int> itemsArray;

    void awake() override;
    void describe(fc::Fields& f) override;

    void dataEntry();
    static void divideInto2(int value, int& first, int& second);
    static void divideInto3(int value, int& first, int& second, int& third);
    void SetData();
    void arrangeCustomerOrderNo();
    void find_AllItems();
    void initialValue();

    // The count field of an item code 0 to 22; nullptr outside.
    int* countOf(int code);
    // The dish name the entry of an item code bears ("food1+topping2" for 4); empty outside 0 to 22.
    static std::string dishName(int code);
    // A copy of the entry template of an item code placed under `parent`; nullptr for a code without one.
    fc::GameObject* cloneEntry(int code, fc::GameObject* parent) const;
    // The level's seconds after its band's cut.
    static int playedSeconds(int levelNo, int tableSeconds);
};
