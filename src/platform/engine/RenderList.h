#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Math.h"

namespace fc {

class GameObject;
struct PressScope;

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
    int align = 0;                       // labels: -1 left, 0 centred, 1 right
    bool filled = false;                 // shapes: only the left `fill` of the width shows
    float fill = 1;                      // 0..1
    float angle = 0;                     // pictures: degrees, counter-clockwise
    const GameObject* object = nullptr;  // valid for the frame it was collected in
    // 0: the scene; 1..n: the open prompt it belongs to, bottom first; n + 1: the overlay.
    int stack = 0;
};

// Everything visible, in draw order: the scene, then each open prompt, then the overlay; within each, world
// before UI, then sorting order, then scene order (depth first).
std::vector<DrawItem> collectDrawItems();

// The prompts shown now (active objects marked modal that draw something), bottom first: the one shown at a
// later step lies on top; prompts shown in the same step lie in the order of their lowest sorting order (a
// backdrop under its panel), then in scene order (a prompt inside another on top of it).
std::vector<GameObject*> openPrompts();
// The topmost open prompt, which takes every press; nullptr when none is open.
GameObject* topPrompt();

// The topmost UI object under a world point that takes presses: an active object with an enabled
// raycast-target Image, or an enabled Button without an Image (hit area: Button::size). A hit on an
// object without a Button inside a Button's object goes to that Button's object. The overlay's buttons
// come first; while a prompt is open only its own objects are hit. nullptr when none.
GameObject* pickUi(float wx, float wy, const PressScope& scope);
// The same for a press made now.
GameObject* pickUi(float wx, float wy);

// A stable, readable colour for a sprite name, for shapes that have no colour of their own.
Color colorForName(std::string_view name);

inline constexpr size_t kMaxCaption = 14;
// Trimmed, and cut to `longest` bytes with a "." where longer, so that a sprite's name fits on a small shape.
std::string shortCaption(std::string_view text, size_t longest = kMaxCaption);

}  // namespace fc
