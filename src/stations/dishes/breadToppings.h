#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A topping source ("jam_toping", "cheese_toping", "salad_toping"): a tap tops the first plain-toast plate.
class breadToppings : public fc::Component {
    FC_COMPONENT(breadToppings)
public:
    fc::Ref<fc::GameObject> bread_toppings;
    std::string plate_toast_jam;
    std::string plate_toast_butter;
    std::string plate_toast_salad;

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    struct Topping {
        const char* source;   // the source object's name
        const char* checker;  // its routine
        const char* tag;      // the dish it makes
        const char* anim;     // animation prefix, + plate number
        const char* routine;  // per-plate routine prefix, + plate number
        double delay[6];      // seconds until the topping lands, plates 1..6
    };
    static const Topping* toppingOf(const std::string& sourceName);

private:
    fc::Routine checkPlace(const Topping* t);
    fc::Routine topPlate(const Topping* t, int p);
    const std::string& pictureOf(const Topping* t) const;
    fc::GameObject* animation(const Topping* t, int p) const;
};
