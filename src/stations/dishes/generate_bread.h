#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The breakfast bar's bread source: a tap drops a slice into the first free bought toaster.
class generate_bread : public fc::Component {
    FC_COMPONENT(generate_bread)
public:
    fc::Ref<fc::GameObject> toasters;
    std::string empty_toaster;
    std::string fill_toaster;

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void chkEmptyField();

private:
    fc::GameObject* toaster(int k) const;
    fc::Routine dropSlice(int k);
    void tutorialSteps();
};
