#pragma once

#include <string>

#include "PriceTables.h"
#include "platform/engine/Component.h"

// The sea-food restaurant's prices by dish name, upgrade level and mood band, and its station times.
class itemPrices_forth : public fc::Component {
    FC_COMPONENT(itemPrices_forth)
public:
    PriceTriple item_price{10, 7, 5};

    void awake() override { setTimes(); }
    static void setTimes();
    int itemPRICES(const std::string& name, int grade);
};
