#pragma once

#include <string>

#include "core/ObjectHelpers.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/Prefs.h"

// A cupcake-shop ready-dessert bowl, "ReadyToServe_1" to "ReadyToServe_3": while the dessert is bought and in
// stock one item lies on it, and the next is laid out as soon as that one is served or binned.
class puddingGeneratorcupcake : public fc::Component {
    FC_COMPONENT(puddingGeneratorcupcake)
public:
    std::string ReadyToServe_1_fill, ReadyToServe_1_empty;
    std::string ReadyToServe_2_fill, ReadyToServe_2_empty;
    std::string ReadyToServe_3_fill, ReadyToServe_3_empty;

    void update() override;
    void describe(fc::Fields& f) override;
    fc::GameObject* item() const { return item_.get(); }

    // The stock key of a ready dessert by its name; empty for any other name.
    static std::string stockKeyOf(const std::string& dessert);

private:
    fc::Ref<fc::GameObject> item_;
    // Looked at every step: the bowl again when the object's name changes, the preferences after any change.
    std::string keptName_;
    int bowl_ = -1;
    fc::KeptPrefInt stock_{""}, puddingBuyCount_{"PuddingBuyCount"};
    KeptSprite picture_;
};
