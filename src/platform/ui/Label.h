#pragma once

#include <string>

#include "../engine/Component.h"
#include "../engine/Math.h"

namespace fc {

// A text label. The game reads texts back and parses them.
class Label : public Component {
    FC_COMPONENT(Label)
public:
    std::string text;
    Vec3 size{2, 0.5f, 0};
    float fontSize = 0.35f;  // world units
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    // Where the text sits along the box: "center", or "left" / "right" against the box's margin, so that
    // labels of changing width placed side by side read as one ("4" ":" "36", "12" "/45").
    std::string align = "center";
    void describe(Fields& f) override;
};

}  // namespace fc
