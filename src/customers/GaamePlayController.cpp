/*
 * Composes a customer's cupcake order from the level table. findOrderItemsNo takes the cake count,
 * generateOrder_mode1 takes a code per cake, layersOfCode expands it into layer kinds, and
 * ItemGenerate_new draws an ingredient name for each layer. Both table lists are consumed from the
 * front, so the order in which customers are handled decides who gets which cakes. OrderIndex1 and
 * OrderIndex2 are shared working lists, filled, handed to the customer and emptied within one
 * call.
 */
#include "GaamePlayController.h"

#include <algorithm>

#include "CustomerScript.h"
#include "PrefInts.h"
#include "levels/dataEntry_cupcake.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "stations/drinks/cupCakeImages.h"

FC_REGISTER_COMPONENT(GaamePlayController)

namespace {
// Layer kinds as a request bubble numbers its slots.
constexpr int kCream = 2, kIcing = 3, kFruit = 4, kTopping = 5;

// A run of ingredients in cupCakeImages' allChild: its first index and the preference counting how
// many are bought. The starts lie three apart, so a draw stays in its own group while that count
// is at most 3.
struct Group {
    int start;
    const char* buyKey;
};
constexpr Group kBase{0, "baseBuyCount"}, kBaseFill{3, "baseFillBuyCount"}, kCreams{6, "creamBuyCount"},
    kFruits{9, "fruitBuyCount"}, kIcings{12, "icingBuyCount"}, kToppings{15, "toppingsBuyCount"},
    kDesserts{18, "PuddingBuyCount"};

const Group* groupOfKind(int kind) {
    switch (kind) {
        case kCream:
            return &kCreams;
        case kIcing:
            return &kIcings;
        case kFruit:
            return &kFruits;
        case kTopping:
            return &kToppings;
        default:
            return nullptr;
    }
}
}  // namespace

// Code 1 adds no layers beyond base and filling. Code 5 gives cream, topping, fruit; code 13 sets
// only `four`, which asks for all four kinds; code 15 sets only serveItem, a dessert instead of a
// cake.
bool GaamePlayController::layersOfCode(int code, Layers& out) {
    static const Layers kCodes[15] = {
        {},
        {kCream},
        {kCream, kTopping},
        {kCream, kFruit},
        {kCream, kTopping, kFruit},
        {kIcing},
        {kIcing, kTopping},
        {kIcing, kFruit},
        {kIcing, kTopping, kFruit},
        {kCream, kIcing},
        {kCream, kIcing, kFruit},
        {kCream, kIcing, kTopping},
        {0, 0, 0, 1},
        {kFruit},
        {0, 0, 0, 0, 1},
    };
    if (code < 1 || code > 15) return false;
    out = kCodes[code - 1];
    return true;
}

void GaamePlayController::awake() {
    if (auto* o = fc::GameObject::find("cupCakeImages")) CCI = o->getComponentRef<cupCakeImages>();
    if (auto* o = fc::GameObject::find("Main Camera")) lO_nI = o->getComponentRef<dataEntry_cupcake>();
    OrderIndex1.clear();
    OrderIndex2.clear();
}

// When the table is missing or its list is empty, the count from the previous call is used again.
void GaamePlayController::findOrderItemsNo(fc::GameObject* customer_) {
    if (auto* table = lO_nI.get(); table && !table->custOrderNO.empty()) {
        customerOrderItemCount = table->custOrderNO.front();
        table->custOrderNO.erase(table->custOrderNO.begin());
    }
    generateOrder_mode1(customerOrderItemCount, OrderIndex1, customer_);
}

void GaamePlayController::generateOrder_mode1(int orderCount, std::vector<std::string>& index_1,
                                              fc::GameObject* customer_) {
    dataEntry_cupcake* table = lO_nI.get();
    std::vector<std::string>* list = &index_1;
    int n = orderCount;
    // A count of 0 or less orders nothing: the code list is left for the customers to come.
    while (n > 0 && table && !table->custItemNO.empty()) {
        const int code = table->custItemNO.front();
        table->custItemNO.erase(table->custItemNO.begin());
        Layers l;
        if (!layersOfCode(code, l)) continue;  // an unknown code is lost, and the cake stays where it is
        ItemGenerate_new(l.first, l.sec, l.third, l.four, l.serveItem, *list);
        n -= 1;
        // The first cake goes into index_1 and any later one into OrderIndex2. The customer is
        // handed OrderIndex1, so that is the list to pass as index_1.
        list = &OrderIndex2;
    }
    if (auto* script = customer_ ? customer_->getComponent<CustomerScript>() : nullptr)
        script->CustomerOrderGenerate(OrderIndex1, OrderIndex2);
    // draw appends to what is already there, so names left behind would turn up in the next
    // customer's cakes.
    OrderIndex1.clear();
    OrderIndex2.clear();
}

// Picks one bought ingredient of a group. With creamBuyCount at 2 the draw is range(6, 8); a
// missing or zero count is treated as 1, so the group's first ingredient can always be ordered.
void GaamePlayController::draw(int groupStart, const char* buyKey, std::vector<std::string>& index_) {
    const int owned = std::max(1, readIntPref(buyKey));
    r = fc::Random::range(groupStart, groupStart + owned);
    cupCakeImages* cci = CCI.get();
    if (!cci || r < 0 || r >= int(cci->allChild.size()) || !cci->allChild[size_t(r)]) return;
    const std::string& name = cci->allChild[size_t(r)]->name();
    // A name already in the list is not added again, so a cake can end up with fewer names than
    // layers drawn.
    if (std::find(index_.begin(), index_.end(), name) == index_.end()) index_.push_back(name);
}

void GaamePlayController::ItemGenerate_new(int first, int sec, int third, int four, int serveItem,
                                           std::vector<std::string>& index_) {
    r = 0;
    if (serveItem == 1) {
        // Leaves a single name in an empty list, which is the form CustomerScript draws as a
        // dessert.
        draw(kDesserts.start, kDesserts.buyKey, index_);
        return;
    }
    // The order of draws matters, because CustomerScript looks for a name's slot only from its
    // list position on. Code 5 lists base, filling, cream, topping, fruit at 0 to 4; fruit's slot
    // is 4, so one more name before it would put it out of reach.
    draw(kBase.start, kBase.buyKey, index_);
    draw(kBaseFill.start, kBaseFill.buyKey, index_);
    // Each position accepts only certain kinds. The tests also keep groupOfKind from returning
    // null here, as it does for 0.
    if (first == kCream || first == kIcing || first == kFruit)
        draw(groupOfKind(first)->start, groupOfKind(first)->buyKey, index_);
    if (sec == kIcing || sec == kFruit || sec == kTopping)
        draw(groupOfKind(sec)->start, groupOfKind(sec)->buyKey, index_);
    if (third == kFruit || third == kTopping) draw(groupOfKind(third)->start, groupOfKind(third)->buyKey, index_);
    if (four == 1)
        for (int kind : {kCream, kIcing, kFruit, kTopping})
            draw(groupOfKind(kind)->start, groupOfKind(kind)->buyKey, index_);
}
