/*
 * Supplies the cupcake shop's scenes, purchase settings and level offers to the shared prompt. Two
 * small builders shape the offers, one for cake layers and one for ready desserts. Prices, keys
 * and dessert numbers match those in the cupcake store's own tables, so a change here needs the
 * same change there.
 */
#include "showLevelPrompt_cupcake.h"

#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(showLevelPrompt_cupcake)

LevelPromptPanel::Scenes showLevelPrompt_cupcake::scenes() const {
    return {"home_cupcake", "newGamePlay", "storeCupcake"};
}
LevelPromptPanel::Purchase showLevelPrompt_cupcake::purchase() const { return {false, false}; }

namespace {

using Offer = LevelPromptPanel::Offer;
using Write = decltype(Offer::writes)::value_type;

// One more layer of its kind, whichever variant the level asked for; a kind has three.
Offer layer(int level, const char* op, int price, const char* key) {
    // The variant in the operation's name doesn't reach the write: "buy_f1" and "buy_f2" both add
    // one to "fruitBuyCount".
    return {level, op, price, {{key, Write::add, 1, 3}}};
}
// A ready dessert: ten portions, the marker the shop reads its refill price by, and the dessert opened.
Offer dessert(int level, const char* op, int price, const char* stock, const char* marker, int opens) {
    // The marker is written as 0 because the shop tests whether the key exists, not its value.
    return {
        level, op, price, {{stock, Write::add, 10}, {marker, Write::set, 0}, {"PuddingBuyCount", Write::raise, opens}}};
}

}  // namespace

std::span<const LevelPromptPanel::Offer> showLevelPrompt_cupcake::offers() const {
    // Static storage keeps the returned span valid between calls.
    static const std::vector<Offer> kOffers = {
        layer(3, "buy_c1", 900, "creamBuyCount"),
        layer(5, "buy_i1", 900, "icingBuyCount"),
        layer(7, "buy_b2", 1500, "baseBuyCount"),
        layer(9, "buy_f1", 1200, "fruitBuyCount"),
        layer(11, "buy_t1", 1200, "toppingsBuyCount"),
        layer(13, "buy_bf2", 1500, "baseFillBuyCount"),
        layer(15, "buy_i2", 2000, "icingBuyCount"),
        layer(17, "buy_f2", 2500, "fruitBuyCount"),
        dessert(19, "buy_sweetBalls", 1200, "sweetBallCount_cupcake", "IsBoughtSweetBalls", 1),
        layer(21, "buy_t2", 2500, "toppingsBuyCount"),
        layer(23, "buy_b3", 3500, "baseBuyCount"),
        layer(25, "buy_c2", 1500, "creamBuyCount"),
        dessert(27, "buy_cookie", 1500, "cookieCount_cupcake", "IsBoughtCookie", 2),
        layer(29, "buy_bf3", 3500, "baseFillBuyCount"),
        layer(31, "buy_i3", 4000, "icingBuyCount"),
        layer(33, "buy_f3", 5000, "fruitBuyCount"),
        dessert(35, "buy_colorCandy", 2500, "colorcandyCount_cupcake", "IsBoughtColorCandy", 3),
        layer(37, "buy_c3", 3500, "creamBuyCount"),
        layer(39, "buy_t3", 5000, "toppingsBuyCount"),
    };
    return kOffers;
}
