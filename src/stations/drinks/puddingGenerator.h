#pragma once

#include <string>

#include "core/ObjectHelpers.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/Prefs.h"

// A breakfast-bar dessert bowl, recognised by its object's name: while its dessert is in stock one item lies
// on it, and the next is laid out as soon as that one is served or binned.
class puddingGenerator : public fc::Component {
    FC_COMPONENT(puddingGenerator)
public:
    std::string pudding_fill, pudding_empty;
    std::string cake_fill, cake_empty;
    std::string cookie_fill, cookie_empty;
    std::string fish1_fill, fish1_empty;
    std::string fish2_fill, fish2_empty;

    void update() override;
    void describe(fc::Fields& f) override;

    struct Bowl {
        const char* bowl;
        const char* stockKey;
        const char* item;  // template
        const char* name;  // the item's name
    };
    static const Bowl* bowlNamed(const std::string& name);
    fc::GameObject* item() const { return item_.get(); }

private:
    const std::string& picture(const Bowl* b, bool full) const;
    fc::Ref<fc::GameObject> item_;
    // Looked at every step: the bowl again when the object's name changes, its stock after any preference change.
    std::string keptName_;
    const Bowl* bowl_ = nullptr;
    fc::KeptPrefInt stock_{""};
    KeptSprite picture_;
};
