#pragma once

#include <vector>

#include "TabbedStore.h"

// The sea-food restaurant's coin shop in the scene "store_forth": the tabbed shop frame with one shared
// operation per rule, item rows that open with the levels, and machine prices indexed by the count owned.
class Store_Manager_forth : public TabbedStore {
    FC_COMPONENT(Store_Manager_forth)
public:
    Store_Manager_forth();

    std::vector<fc::Ref<fc::GameObject>> lockRows;
    std::vector<int> chkLock_no;

    std::vector<int> potMachineChargers, drinkMachine1Chargers, drinkMachine2Chargers, pizzaMachineChargers;
    std::vector<int> food1Charges, food2Charges, food3Charges, drink1Charges, drink2Charges;
    std::vector<int> pizzaCharges, rs1Charges, rs2Charges;
    std::vector<int> pizzaTop1Charges, pizzaTop2Charges, pizzaTop3Charges;
    std::vector<int> mainTop1Charges, mainTop2Charges, mainTop3Charges, mainTop4Charges;
    std::vector<int> boiler_buyChargers, drinkMachine_buyChargers, pizzaMachine_buyChargers, plate_buyChargers;
    std::vector<int> pizzaTop_buyCharges, mainTop_buyCharges, food2_buyCharges, food3_buyCharges;
    std::vector<int> rs1_buyCharges, rs2_buyCharges;

    void describe(fc::Fields& f) override;
    void awake() override;

    void Upgrade_btn(const char* key, const std::vector<int>& table, fc::GameObject* row);
    void buy_MachineItems(const char* key, const std::vector<int>& table, fc::GameObject* row, int max);
    void buy_Toppings(const char* key, int price, fc::GameObject* row);
    void chkinitial_value(const char* key, const std::vector<int>& table, fc::GameObject* row);
    void ChkMachine_initial(const char* key, const std::vector<int>& table, fc::GameObject* row, int max);
    void ChkToping_initial(const char* key, int price, fc::GameObject* row);

protected:
    Setting setting() const override;
    void seedKeys() override;

private:
    void applyLevelLocks();
};
