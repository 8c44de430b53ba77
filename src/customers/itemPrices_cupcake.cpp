/*
 * Prices one cake layer or ready dessert from its saved upgrade level. It keeps no state, so
 * customersCupcake::requestPrice can call it statically and add up the results.
 */
#include "itemPrices_cupcake.h"

#include <array>

#include "PriceTables.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(itemPrices_cupcake)

namespace {

struct CupcakeRow {
    const char* upgradeKey;
    std::array<int, 4> price;
};

// The position in this array is the layer number, which is also the child index used by
// requestPrice; moving a row would reprice the layers.
constexpr CupcakeRow kLayers[] = {
    {"base_upgradeNo", {5, 6, 7, 9}},        {"baseFill_upgradeNo", {10, 12, 13, 15}},
    {"cream_upgradeNo", {5, 6, 7, 9}},       {"icing_upgradeNo", {10, 12, 13, 15}},
    {"fruits1_upgradeNo", {15, 17, 18, 20}}, {"topping1_upgradeNo", {7, 9, 10, 12}},
};

constexpr std::pair<const char*, CupcakeRow> kDesserts[] = {
    {"ReadyToServe_1", {"Pudding1_upgradeNo", {12, 14, 15, 17}}},
    {"ReadyToServe_2", {"Pudding2_upgradeNo", {15, 17, 19, 22}}},
    {"ReadyToServe_3", {"Pudding3_upgradeNo", {18, 20, 22, 25}}},
};

int priceAtLevel(const CupcakeRow& row) {
    int level = PriceTables::upgradeLevel(row.upgradeKey);
    // A level outside 0 to 3 costs 0, with no remembered row to fall back on. A base at level 3
    // costs 9.
    return (level >= 0 && level <= 3) ? row.price[size_t(level)] : 0;
}

}  // namespace

int itemPrices_cupcake::cupcakePrice(int layer, const std::string& name) {
    if (layer >= 0 && layer <= 5) return priceAtLevel(kLayers[layer]);
    if (layer == 6)
        for (auto& [dessert, row] : kDesserts)
            if (name == dessert) return priceAtLevel(row);
    return 0;
}
