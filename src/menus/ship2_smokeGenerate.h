#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Two trails of smoke puffs: eight copies of each template, one at once and then one every 0.25 s,
// each placed under this object.
class ship2_smokeGenerate : public fc::Component {
    FC_COMPONENT(ship2_smokeGenerate)
public:
    static constexpr int kPuffs = 8;

    std::string ship2_smoke, ship2_smoke1;  // template paths
    std::vector<fc::Ref<fc::GameObject>> smoke2, smoke3;

    void awake() override;
    void start() override;
    void describe(fc::Fields& f) override;

    fc::Routine generate_smoke();
    fc::Routine generate_smoke2();

private:
    fc::Routine trail(std::string templatePath, std::vector<fc::Ref<fc::GameObject>>* puffs);
};
