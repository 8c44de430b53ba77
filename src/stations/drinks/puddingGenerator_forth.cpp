/*
 * Lays a candy on a bowl whose name selects candy 1 or 2. The choice and its two preference
 * readers are renewed only when the name changes, and each frame then checks whether a candy is
 * due.
 */
#include "puddingGenerator_forth.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(puddingGenerator_forth)

void puddingGenerator_forth::describe(fc::Fields& f) {
    f.field("candy1_P", candy1_P);
    f.field("candy2_P", candy2_P);
}

void puddingGenerator_forth::update() {
    const std::string& bowl = gameObject()->name();
    if (bowl != keptName_) {
        keptName_ = bowl;
        // "candy2_Bowl" gives 2 and so the key "isCandy2_count_forth"; another name gives 0, and
        // update() returns before reading anything.
        keptCandy_ = bowl == "candy1_Bowl" ? 1 : bowl == "candy2_Bowl" ? 2 : 0;
        const std::string k = std::to_string(keptCandy_);
        bought_ = KeptPrefBool("isCandy" + k + "_Bought_forth");
        stock_ = fc::KeptPrefInt("isCandy" + k + "_count_forth");
    }
    const int n = keptCandy_;
    if (n == 0) return;
    fc::Ref<fc::GameObject>& laid = n == 1 ? candy1 : candy2;
    // A candy is due only if none lies there, it has been bought and its count is above zero.
    if (laid || !bought_.get() || stock_.get() <= 0) return;
    fc::GameObject* item =
        fc::Resources::instantiate(n == 1 ? candy1_P : candy2_P, gameObject()->position(), gameObject());
    item->setName("candy" + std::to_string(n));
    laid = item->ref();
}
