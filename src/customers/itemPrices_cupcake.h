#pragma once

#include <string>

#include "platform/engine/Component.h"

// The cupcake shop's prices: one per cake layer or ready dessert and upgrade level (0 to 3), no mood band.
class itemPrices_cupcake : public fc::Component {
    FC_COMPONENT(itemPrices_cupcake)
public:
    // Layers 0 base, 1 base fill, 2 cream, 3 icing, 4 fruit, 5 topping, 6 ready dessert (named by `name`).
    static int cupcakePrice(int layer, const std::string& name);
};
