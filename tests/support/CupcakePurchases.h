#pragma once

#include "platform/prefs/Prefs.h"

// The keys of a player who has bought every layer, ready dessert and saving pot of the cupcake shop, with
// every upgrade at `upgradeLevel` (0 to 3) and desserts in stock.
inline void buyEverythingInCupcakeShop(int upgradeLevel = 0, int dessertStock = 60) {
    for (const char* k : {"baseBuyCount", "baseFillBuyCount", "creamBuyCount", "icingBuyCount", "fruitBuyCount",
                          "toppingsBuyCount", "PuddingBuyCount", "savinPotCount"})
        fc::Prefs::setInt(k, 3);
    for (const char* k : {"sweetBallCount_cupcake", "cookieCount_cupcake", "colorcandyCount_cupcake"})
        fc::Prefs::setInt(k, dessertStock);
    for (const char* k :
         {"base_upgradeNo", "baseFill_upgradeNo", "cream_upgradeNo", "icing_upgradeNo", "fruits1_upgradeNo",
          "fruits2_upgradeNo", "fruits3_upgradeNo", "topping1_upgradeNo", "topping2_upgradeNo", "topping3_upgradeNo",
          "Pudding1_upgradeNo", "Pudding2_upgradeNo", "Pudding3_upgradeNo"})
        fc::Prefs::setInt(k, upgradeLevel);
}
