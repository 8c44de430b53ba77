#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

// Starts a scene's own music on the audio source of its object.
class changeRandomBGSOUND : public fc::Component {
    FC_COMPONENT(changeRandomBGSOUND)
public:
    std::vector<std::string> bgMusics;

    void awake() override;
    void describe(fc::Fields& f) override { f.field("bgMusics", bgMusics); }
};
