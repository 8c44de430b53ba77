#pragma once

#include <string>

#include "core/ObjectHelpers.h"
#include "core/PrefCodec.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A salad-bar candy bowl ("candy1_Bowl".."candy3_Bowl"): while its candy is bought and in stock one candy lies
// on it; the bowl shows a full or an empty picture for a bought candy.
class puddingGenerator_saladBar : public fc::Component {
    FC_COMPONENT(puddingGenerator_saladBar)
public:
    std::string candy1_P = "saladBar/candy1", candy2_P = "saladBar/candy2", candy3_P = "saladBar/candy3";
    std::string candy1_fill, candy1_empty, candy2_fill, candy2_empty, candy3_fill, candy3_empty;

    void update() override;
    void describe(fc::Fields& f) override;
    fc::GameObject* item() const { return item_.get(); }

    // The candy number 1 to 3 of a bowl's name; 0 for any other name.
    static int candyOfBowl(const std::string& bowl);

private:
    fc::Ref<fc::GameObject> item_;
    // Looked at every step: the candy again when the object's name changes, its bought flag and stock after any
    // preference change.
    std::string keptName_;
    int keptCandy_ = 0;
    KeptPrefBool bought_{""};
    fc::KeptPrefInt stock_{""};
    KeptSprite picture_;
};
