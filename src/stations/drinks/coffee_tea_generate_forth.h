#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A juice machine, "tea_place1" (juice 1) or "tea_place2" (juice 2, once the second machine is bought):
// a tap on an idle machine pours one cup.
class coffee_tea_generate_forth : public fc::Component {
    FC_COMPONENT(coffee_tea_generate_forth)
public:
    std::string juice1_p = "forth/juice1";
    std::string juice2_p = "forth/juice2";
    fc::Ref<fc::GameObject> tea_place1, tea_place2;
    fc::Ref<fc::GameObject> cup;

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void generate_tea1_onTap();
    void generate_tea2_onTap();

private:
    void pour(const std::string& cupTemplate, const char* cupName);
};
