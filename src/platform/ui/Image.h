#pragma once

#include <string>

#include "../engine/Component.h"
#include "../engine/Math.h"

namespace fc {

// A UI image; a filled image shows fillAmount (0..1) of its width. raycastTarget images take
// presses and so block buttons behind them.
class Image : public Component {
    FC_COMPONENT(Image)
public:
    std::string sprite;
    Vec3 size{1, 1, 0};
    float fillAmount = 1;
    bool filled = false;
    bool raycastTarget = true;
    int sortingOrder = 0;
    Color color;
    std::string caption;
    void describe(Fields& f) override;
};

}  // namespace fc
