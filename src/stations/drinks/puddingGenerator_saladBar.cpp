/*
 * Keeps one salad-bar bowl supplied on each update. The bowl's name picks candy 1, 2 or 3, and
 * that number picks the preference keys, the template and the two pictures. The candy number and
 * the preference readers are kept between updates and rebuilt only when the name changes.
 */
#include "puddingGenerator_saladBar.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(puddingGenerator_saladBar)

int puddingGenerator_saladBar::candyOfBowl(const std::string& bowl) {
    if (bowl == "candy1_Bowl") return 1;
    if (bowl == "candy2_Bowl") return 2;
    if (bowl == "candy3_Bowl") return 3;
    return 0;
}

void puddingGenerator_saladBar::describe(fc::Fields& f) {
    f.field("candy1_P", candy1_P);
    f.field("candy2_P", candy2_P);
    f.field("candy3_P", candy3_P);
    f.field("candy1_fill", candy1_fill);
    f.field("candy1_empty", candy1_empty);
    f.field("candy2_fill", candy2_fill);
    f.field("candy2_empty", candy2_empty);
    f.field("candy3_fill", candy3_fill);
    f.field("candy3_empty", candy3_empty);
}

void puddingGenerator_saladBar::update() {
    const std::string& name = gameObject()->name();
    // Bowl "candy2_Bowl" gives 2 and so reads isCandy2_Bought_saladBar and
    // isCandy2_count_saladBar. Any other name gives 0, whose readers are set up too but stay
    // unread because of the return below.
    if (name != keptName_) {
        keptName_ = name;
        keptCandy_ = candyOfBowl(name);
        const std::string c = std::to_string(keptCandy_);
        bought_ = KeptPrefBool("isCandy" + c + "_Bought_saladBar");
        stock_ = fc::KeptPrefInt("isCandy" + c + "_count_saladBar");
    }
    const int n = keptCandy_;
    if (n == 0) return;
    const bool bought = bought_.get();
    const bool inStock = stock_.get() > 0;
    const std::string& path = n == 1 ? candy1_P : n == 2 ? candy2_P : candy3_P;
    // While item_ still refers to a candy no second one is made, so a stock of 5 shows one candy,
    // not five.
    if (bought && inStock && !item_ && fc::Resources::exists(path)) {
        fc::GameObject* it = fc::Resources::instantiate(path, gameObject()->position(), gameObject());
        it->setName("candy" + std::to_string(n));
        item_ = it->ref();
    }
    if (!bought) return;
    const std::string& fill = n == 1 ? candy1_fill : n == 2 ? candy2_fill : candy3_fill;
    const std::string& empty = n == 1 ? candy1_empty : n == 2 ? candy2_empty : candy3_empty;
    picture_.set(gameObject(), inStock ? fill : empty);
}
