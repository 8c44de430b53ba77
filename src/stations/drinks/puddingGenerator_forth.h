#pragma once

#include <string>

#include "core/PrefCodec.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A sea-food candy bowl, "candy1_Bowl" or "candy2_Bowl": while the candy is bought and in stock one candy
// lies in it, and the next is laid out as soon as that one is served or binned.
class puddingGenerator_forth : public fc::Component {
    FC_COMPONENT(puddingGenerator_forth)
public:
    std::string candy1_P = "forth/candy1";
    std::string candy2_P = "forth/candy2";
    fc::Ref<fc::GameObject> candy1, candy2;

    void update() override;
    void describe(fc::Fields& f) override;

private:
    // Looked at every step: the candy again when the object's name changes, its bought flag and stock after any
    // preference change.
    std::string keptName_;
    int keptCandy_ = 0;
    KeptPrefBool bought_{""};
    fc::KeptPrefInt stock_{""};
};
