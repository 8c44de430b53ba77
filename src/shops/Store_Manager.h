#pragma once

#include <vector>

#include "TabbedStore.h"

// The breakfast bar's coin shop in the scene "store": machine, drink, topping and dessert upgrades on four
// pages; machines, plates, toppings and desserts on two.
class Store_Manager : public TabbedStore {
    FC_COMPONENT(Store_Manager)
public:
    Store_Manager();

    std::vector<int> toasterMachineChargers, HoneyTeaMachineChargers, LemonTeaMachineChargers, DrinkMachineChargers;
    std::vector<int> toastChargers, HoneyTeaChargers, LemonTeaChargers, DrinkChargers;
    std::vector<int> yellowSasChargers, redSasChargers, greenSasChargers, cupcakeChargers;
    std::vector<int> gujiaChargers, cornChargers, cakeChargers, sandwichChargers;
    std::vector<int> toasterMachine_buyChargers, HoneyTeaMachine_buyChargers, LemonTeaMachine_buyChargers;
    int drinkMachine_buyCharge = 700;
    std::vector<int> drinkMachine_buyChargers;  // the single price as a table of one
    std::vector<int> plateCharges;
    int yellowSas_buyCharge = 350, redSas_buyCharge = 100, greenSas_buyCharge = 2000;
    int cupcake_buyCharger = 89, gujia_buyCharger = 89, corn_buyCharge = 89, cake_buyCharge = 89,
        sandwich_buyCharge = 89;

protected:
    Setting setting() const override;
    void keepStars(const std::vector<int>& stars) override;

private:
    void buy_corn();
    void buy_cake();
};
