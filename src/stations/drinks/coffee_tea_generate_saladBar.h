#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// One salad-bar drink machine ("tea_place1".."tea_place3", "hotTea_place", "beer_place1"), recognised by its
// object's name: a tap on an idle machine that is owned makes a cup at its "place".
class coffee_tea_generate_saladBar : public fc::Component {
    FC_COMPONENT(coffee_tea_generate_saladBar)
public:
    fc::Ref<fc::GameObject> tea_place1, tea_place2, tea_place3, hotTea_place, beer_place1;
    std::string tea_P = "saladBar/tea", hotTea_P = "saladBar/hotTea", beer_P = "saladBar/beer";
    fc::Ref<fc::GameObject> cup;

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void generate_tea1_onTap() { makeTea(1); }
    void generate_tea2_onTap() { makeTea(2); }
    void generate_tea3_onTap() { makeTea(3); }
    void generate_coffee_mode1_onTap();
    void generate_beer1_onTap();

private:
    void makeTea(int k);
    // Repairs the tag; false when the machine is still busy.
    bool idle();
    void makeCup(const std::string& path, const std::string& name, bool scaleOfPlace);
};
