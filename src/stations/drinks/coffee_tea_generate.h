#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A breakfast-bar drink machine (tea, coffee or cold drink): a tap on an idle machine puts a fresh cup at its
// cup place. The cup counts its own making time; the machine stays busy until that cup is gone.
class coffee_tea_generate : public fc::Component {
    FC_COMPONENT(coffee_tea_generate)
public:
    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void generate_tea1_onTap();
    void generate_tea2_onTap();
    void generate_tea3_onTap();
    void generate_coffee_mode1_onTap();
    void generate_coffee_mode2_onTap();
    void generate_beer1_onTap();

    struct Machine {
        const char* machine;   // the tapped object
        const char* pour;      // its pour child
        const char* place;     // the cup place under "drinks_places"
        const char* cup;       // cup template
        const char* name;      // the cup's name
        const char* countKey;  // bought machines, or nullptr for the first tea machine
        int needs;             // the count must be above this
    };
    static const Machine* machineNamed(const std::string& name);

    // The last cup made at a machine's place: empty until the first one, and again once it is destroyed.
    fc::GameObject* cupAt(const std::string& machineName) const;

private:
    void make(int index);
    fc::Routine hide_tut();
    fc::Routine hide_tu();
    fc::GameObject* machine(int index) const;

    fc::Ref<fc::GameObject> machines_[6];
    fc::Ref<fc::GameObject> places_[6];
    fc::Ref<fc::GameObject> cups_[6];
};
