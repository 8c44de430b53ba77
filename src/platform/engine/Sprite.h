#pragma once

#include <string>

#include "Component.h"
#include "Math.h"

namespace fc {

// A sprite in the world. There is no bitmap art: front ends draw a shape coloured from the sprite name.
class SpriteRenderer : public Component {
    FC_COMPONENT(SpriteRenderer)
public:
    std::string sprite;
    Vec3 size{1, 1, 0};
    int sortingOrder = 0;
    Color color;
    std::string caption;  // short text drawn on the shape; defaults to the sprite name
    void describe(Fields& f) override;
};

}  // namespace fc
