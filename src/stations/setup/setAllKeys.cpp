#include "setAllKeys.h"

#include "core/PrefCodec.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(setAllKeys)

namespace {
void seedInt(const char* key, int value) {
    if (!fc::Prefs::hasKey(key)) fc::Prefs::setInt(key, value);
}
void seedBool(const char* key, bool value) {
    if (!fc::Prefs::hasKey(key)) PrefCodec::storeBool(key, value);
}
}  // namespace

void setAllKeys::awake() {
    seedBool("IsCupcakeVorlaOpen", false);
    seedBool("isTutorial_cupcake", true);
    seedInt("Total_Cash", 500);
    seedInt("leaderBoardScore", 0);
    seedInt("totalItemTypeBought", 0);
    seedInt("baseBuyCount", 1);
    seedInt("baseFillBuyCount", 1);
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
