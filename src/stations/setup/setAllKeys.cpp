/*
 * Gives the cupcake shop's preferences their starting values in awake, through helpers that skip
 * keys already present. Later runs therefore keep cash, counts and upgrades as stored.
 */
#include "setAllKeys.h"

#include "SeedKeys.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(setAllKeys)

void setAllKeys::awake() {
    seedBool("IsCupcakeVorlaOpen", false);
    seedBool("isTutorial_cupcake", true);
    seedInt("Total_Cash", 500);
    seedInt("leaderBoardScore", 0);
    seedInt("totalItemTypeBought", 0);
    // The base and filling counts start at 1 since hideItems ignores 0 for them; 1 hides the
    // second and third item.
    seedInt("baseBuyCount", 1);
    seedInt("baseFillBuyCount", 1);
    // For the five purchase counts, 0 makes hideItems hide all three items of the group.
    for (const char* k : {"creamBuyCount", "icingBuyCount", "fruitBuyCount", "toppingsBuyCount", "PuddingBuyCount",
                          "sweetBallCount_cupcake", "cookieCount_cupcake", "colorcandyCount_cupcake"})
        seedInt(k, 0);
    // Stored as the int 1, which reads as a true bool.
    for (const char* k : {"iscreamBought", "isicingBought", "isfruitBought", "istoppingsBought"}) seedInt(k, 1);
    seedInt("savinPotCount", 1);
    for (const char* k :
         {"base_upgradeNo", "baseFill_upgradeNo", "cream_upgradeNo", "icing_upgradeNo", "fruits1_upgradeNo",
          "fruits2_upgradeNo", "fruits3_upgradeNo", "topping1_upgradeNo", "topping2_upgradeNo", "topping3_upgradeNo",
          "Pudding1_upgradeNo", "Pudding2_upgradeNo", "Pudding3_upgradeNo"})
        seedInt(k, 0);
}
