#pragma once

#include <vector>

#include "TabbedStore.h"

// The salad bar's coin shop in the scene "store_saladBar": the breakfast-bar shop's frame and operation names,
// each bound to the salad-bar item in the same place (roti stoves, tea and hot-tea machines, fryers, roti
// plates, the three fillings and three candies).
class Store_Manager_saladBar : public TabbedStore {
    FC_COMPONENT(Store_Manager_saladBar)
public:
    Store_Manager_saladBar();

    std::vector<int> stoveMachineChargers, teaMachineChargers, hotTeaMachineChargers, fryMachineChargers;
    std::vector<int> rotiChargers, teaChargers, hotTeaChargers, frenchfryChargers;
    std::vector<int> saladChargers, noodleChargers, nachosChargers, candy1Chargers, candy2Charges, candy3Charges;
    std::vector<int> stoveMachine_buyChargers, TeaMachine_buyChargers, hotTeaMachine_buyChargers;
    std::vector<int> FryMachine_buyCharge, plateCharges;
    int yellowSas_buyCharge = 2500, redSas_buyCharge = 2700, greenSas_buyCharge = 3000;
    int cupcake_buyCharger = 99, gujia_buyCharger = 99, corn_buyCharge = 99;

protected:
    Setting setting() const override;
    void seedKeys() override;
};
