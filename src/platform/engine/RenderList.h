#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Math.h"

namespace fc {

class GameObject;

// World sprites draw first, then the UI.
enum class DrawLayer { World = 0, Ui = 1 };

enum class DrawKind {
    Shape,  // a sprite or image: a coloured shape with a short caption
    Bar,    // a progress bar: background plus `fill` of its width
    Text,   // a label
};

// One thing to draw this frame, in world units (centre and size, y up). Front ends map it to pixels.
struct DrawItem {
    DrawKind kind = DrawKind::Shape;
    DrawLayer layer = DrawLayer::World;
    int sortingOrder = 0;
    Rect rect;
    Color color;
    std::string sprite;
    std::string caption;                 // shapes: what to write on them (may be empty)
    std::string text;                    // labels
    float fontSize = 0;                  // labels, world units
    bool filled = false;                 // shapes: only the left `fill` of the width shows
    float fill = 1;                      // 0..1
    float angle = 0;                     // pictures: degrees, counter-clockwise
    const GameObject* object = nullptr;  // valid for the frame it was collected in
};

// Everything visible, in draw order: world before UI, then sorting order, then scene order (depth first).
std::vector<DrawItem> collectDrawItems();

// The topmost UI object under a world point that takes presses: an active object with an enabled
// raycast-target Image, or an enabled Button without an Image (hit area: Button::size). A hit on an
// object without a Button inside a Button's object goes to that Button's object. nullptr when none.
GameObject* pickUi(float wx, float wy);

// A stable, readable colour for a sprite name, for shapes that have no colour of their own.
Color colorForName(std::string_view name);

inline constexpr size_t kMaxCaption = 14;
// Trimmed, and cut to `longest` bytes with a "." where longer, so that a sprite's name fits on a small shape.
std::string shortCaption(std::string_view text, size_t longest = kMaxCaption);

}  // namespace fc
