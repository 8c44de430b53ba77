#pragma once

#include "PriceTables.h"
#include "platform/engine/Component.h"

// The breakfast bar's prices by upgrade level and mood band, and its station times (written at creation).
// Found by the customers on "levelLoader".
class itemPrices : public fc::Component {
    FC_COMPONENT(itemPrices)
public:
    // The last valid row read by each operation; only an upgrade level outside 0 to 4 reads these.
    PriceTriple toast_price{10, 7, 5};
    PriceTriple toast_butter_price{20, 15, 10};
    PriceTriple toast_jam_price{20, 15, 11};
    PriceTriple toast_salad_price{20, 15, 12};
    PriceTriple lemonTea_price{20, 15, 10};
    PriceTriple honeyTea_price{20, 15, 10};
    PriceTriple drink_price{20, 15, 10};
    PriceTriple cupcake_price{7, 5, 4};
    PriceTriple gujia_price{7, 5, 4};
    PriceTriple cake_price{7, 5, 4};
    PriceTriple corn_price{7, 5, 4};
    PriceTriple sandwich_price{7, 5, 4};

    void awake() override { setTimes(); }
    static void setTimes();

    int toast_price_OnUpgrade(int band);
    int toast_butter_price_OnUpgrade(int band);
    int toast_jam_price_OnUpgrade(int band);
    int toast_salad_price_OnUpgrade(int band);
    int lemonTea_price_OnUpgrade(int band);
    int honeyTea_price_OnUpgrade(int band);
    int drink_price_OnUpgrade(int band);
    int cupcake_price_OnUpgrade(int band);
    int gujia_price_OnUpgrade(int band);
    int cake_price_OnUpgrade(int band);
    int corn_price_OnUpgrade(int band);
    int sandwich_price_OnUpgrade(int band);

    // The price of a served breakfast entry by its tag ("ordered+toast"), or -1 for a tag that is not billed.
    int priceOfServedTag(const std::string& tag, int band);
};
