/*
 * Keeps one ready dessert on a cupcake-shop bowl and matches the bowl's picture to its stock. A
 * table ties each bowl name to its stock key, item template and the purchase count it needs;
 * update finds the row when the object's name changes and works from that row afterwards.
 */
#include "puddingGeneratorcupcake.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(puddingGeneratorcupcake)

namespace {
struct Bowl {
    const char* name;  // the bowl's and its item's name
    const char* stockKey;
    const char* item;  // template
    int bought;        // "PuddingBuyCount" needed
};
// Row order matters: update uses the row index to pick the picture pair as well.
const Bowl kBowls[] = {
    {"ReadyToServe_1", "sweetBallCount_cupcake", "toppings/ReadyToServe_1", 1},
    {"ReadyToServe_2", "cookieCount_cupcake", "toppings/ReadyToServe_2", 2},
    {"ReadyToServe_3", "colorcandyCount_cupcake", "toppings/ReadyToServe_3", 3},
};
}  // namespace

std::string puddingGeneratorcupcake::stockKeyOf(const std::string& dessert) {
    for (auto& b : kBowls)
        if (dessert == b.name) return b.stockKey;
    return {};
}

void puddingGeneratorcupcake::describe(fc::Fields& f) {
    f.field("ReadyToServe_1_fill", ReadyToServe_1_fill);
    f.field("ReadyToServe_1_empty", ReadyToServe_1_empty);
    f.field("ReadyToServe_2_fill", ReadyToServe_2_fill);
    f.field("ReadyToServe_2_empty", ReadyToServe_2_empty);
    f.field("ReadyToServe_3_fill", ReadyToServe_3_fill);
    f.field("ReadyToServe_3_empty", ReadyToServe_3_empty);
}

void puddingGeneratorcupcake::update() {
    const std::string& name = gameObject()->name();
    if (name != keptName_) {
        keptName_ = name;
        // Without this reset, an object renamed to something outside the table would go on acting
        // as its former bowl.
        bowl_ = -1;
        for (size_t i = 0; i < std::size(kBowls); ++i)
            if (name == kBowls[i].name) bowl_ = int(i);
        if (bowl_ >= 0) stock_ = fc::KeptPrefInt(kBowls[bowl_].stockKey);
    }
    if (bowl_ < 0) return;
    const Bowl& b = kBowls[bowl_];
    const bool inStock = stock_.get() > 0;
    // A PuddingBuyCount of 2 is enough for the first two rows but not the third, so ReadyToServe_3
    // gets no item whatever its stock.
    if (inStock && puddingBuyCount_.get() >= b.bought && !item_) {
        fc::GameObject* it = fc::Resources::instantiate(b.item, gameObject()->position());
        it->setName(b.name);
        item_ = it->ref();
    }
    const std::string* pictures[3][2] = {{&ReadyToServe_1_fill, &ReadyToServe_1_empty},
                                         {&ReadyToServe_2_fill, &ReadyToServe_2_empty},
                                         {&ReadyToServe_3_fill, &ReadyToServe_3_empty}};
    // The picture follows stock alone, so a bowl not yet bought also gets its full or empty look.
    picture_.set(gameObject(), *pictures[bowl_][inStock ? 0 : 1]);
}
