#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The salad bar's roti source: a tap lays a raw roti on the first free stove of the bought ones.
class generate_roti_saladBar : public fc::Component {
    FC_COMPONENT(generate_roti_saladBar)
public:
    fc::Ref<fc::GameObject> stoves, stove1, stove2, stove3;
    fc::Ref<fc::GameObject> roti1, roti2, roti3;
    std::string roti1_P = "saladBar/roti1", roti2_P = "saladBar/roti2", roti3_P = "saladBar/roti3";

    void awake() override;
    void onPointerDown() override { chkEmptyPlace(); }
    void describe(fc::Fields& f) override;

    void chkEmptyPlace();
    void generateRotis();

private:
    fc::Ref<fc::GameObject>& stove(int k);
    fc::Ref<fc::GameObject>& roti(int k);
};
