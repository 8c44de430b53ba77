/*
 * Keeps a dessert bowl in step with its stock. The object's name selects a row of the table, which
 * gives the stock key, the item template and the item's name. Each frame lays out an item if none
 * lies there and stock remains, then sets the full or empty picture. Laying an item out takes
 * nothing from stock; the dessert does that itself when it is served or binned.
 */
#include "puddingGenerator.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(puddingGenerator)

namespace {
// The row order is fixed, because picture() chooses its fields by row number. The picture fields
// follow the template names: "cupcake_bowl" is row 1 and uses cake_fill and cake_empty.
const puddingGenerator::Bowl kBowls[] = {
    {"gujia_bowl", "gujia_quantity", "breakFast_special/puding", "gujia"},
    {"cupcake_bowl", "cupcake_quantity", "breakFast_special/cake", "cupcake"},
    {"cake_bowl", "cake_quantity", "breakFast_special/cookie", "cake"},
    {"corn_bowl", "corn_quantity", "breakFast_special/fish1", "corn"},
    {"sandwich_bowl", "sandwich_quantity", "breakFast_special/fish2", "sandwich"},
};
}  // namespace

// The result points into a table that lives as long as the program, so update() can keep it
// between frames.
const puddingGenerator::Bowl* puddingGenerator::bowlNamed(const std::string& name) {
    for (auto& b : kBowls)
        if (name == b.bowl) return &b;
    return nullptr;
}

void puddingGenerator::describe(fc::Fields& f) {
    f.field("pudding_fill", pudding_fill);
    f.field("pudding_empty", pudding_empty);
    f.field("cake_fill", cake_fill);
    f.field("cake_empty", cake_empty);
    f.field("cookie_fill", cookie_fill);
    f.field("cookie_empty", cookie_empty);
    f.field("fish1_fill", fish1_fill);
    f.field("fish1_empty", fish1_empty);
    f.field("fish2_fill", fish2_fill);
    f.field("fish2_empty", fish2_empty);
}

// The pointer must come from kBowls, since its distance from the table's start is the row number.
// update() returns before this call when there is no bowl.
const std::string& puddingGenerator::picture(const Bowl* b, bool full) const {
    switch (b - kBowls) {
        case 0:
            return full ? pudding_fill : pudding_empty;
        case 1:
            return full ? cake_fill : cake_empty;
        case 2:
            return full ? cookie_fill : cookie_empty;
        case 3:
            return full ? fish1_fill : fish1_empty;
        default:
            return full ? fish2_fill : fish2_empty;
    }
}

void puddingGenerator::update() {
    const std::string& name = gameObject()->name();
    // The lookup and the new stock reader are needed only when the name changes, not on each
    // frame.
    if (name != keptName_) {
        keptName_ = name;
        bowl_ = bowlNamed(name);
        if (bowl_) stock_ = fc::KeptPrefInt(bowl_->stockKey);
    }
    const Bowl* b = bowl_;
    if (!b) return;
    bool inStock = stock_.get() > 0;
    // Stocks are looked at every frame (and read again after any change), so a purchase shows at once.
    if (inStock && !item_) {
        fc::GameObject* it = fc::Resources::instantiate(b->item, gameObject()->position());
        it->setName(b->name);
        // The Ref turns empty once the item is destroyed, and that is what allows the next one.
        item_ = it->ref();
    }
    // The picture follows stock, not the item: with one portion left the bowl stays full until
    // that portion is used.
    picture_.set(gameObject(), picture(b, inStock));
}
