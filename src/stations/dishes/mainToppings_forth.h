#pragma once

#include <string>

#include "core/PrefCodec.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A sea-food topping source, "topping1".."topping4" of the pot station: while bought it always offers one
// draggable topping, a new one the frame after the last was used.
class mainToppings_forth : public fc::Component {
    FC_COMPONENT(mainToppings_forth)
public:
    std::string toppingImg;
    fc::Ref<fc::GameObject> topping1, topping2, topping3, topping4;
    std::string topping_P = "forth/topping";

    void update() override;
    void describe(fc::Fields& f) override;

    void generate_mainToping1(const std::string& img) { offer(1, img); }
    void generate_mainToping2(const std::string& img) { offer(2, img); }
    void generate_mainToping3(const std::string& img) { offer(3, img); }
    void generate_mainToping4(const std::string& img) { offer(4, img); }

private:
    void offer(int k, const std::string& img);
    // Looked at every step while no topping lies out, read again after any preference change.
    KeptPrefBool bought_[4] = {KeptPrefBool("isTopping1Bought_forth"), KeptPrefBool("isTopping2Bought_forth"),
                               KeptPrefBool("isTopping3Bought_forth"), KeptPrefBool("isTopping4Bought_forth")};
};
