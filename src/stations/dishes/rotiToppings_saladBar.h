#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A salad-bar filling source ("salad_toping", "nodles_toping", "nacho_toping"): a tap sends its filling to the
// first plate holding a plain roti, which becomes "roti+salad", "roti+nodle" or "roti+nacho".
class rotiToppings_saladBar : public fc::Component {
    FC_COMPONENT(rotiToppings_saladBar)
public:
    std::string roti_salad, roti_nodle, roti_nacho;
    std::string salad_P, nodle_P, nacho_P;
    fc::Ref<fc::GameObject> topingGenerated;

    void onPointerDown() override;
    void describe(fc::Fields& f) override;
    void chkTopingPlace(const std::string& word, const std::string& flyingTemplate, const std::string& finalSprite);

private:
    fc::Routine destroy_(fc::Ref<fc::GameObject> flying, fc::Ref<fc::GameObject> plate, std::string sprite);
};
