#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Small object edits the menu screens share. Each does nothing for an empty handle.
namespace MenuObjects {

// Hiding and showing again restarts the object's animations.
void restart(fc::GameObject* o);
inline void restart(const fc::Ref<fc::GameObject>& o) { restart(o.get()); }
void setText(fc::GameObject* o, const std::string& text);
inline void setText(const fc::Ref<fc::GameObject>& o, const std::string& text) { setText(o.get(), text); }
void setSprite(fc::GameObject* o, const std::string& sprite);
inline void setSprite(const fc::Ref<fc::GameObject>& o, const std::string& sprite) { setSprite(o.get(), sprite); }
void enableAnimator(fc::GameObject* o, bool on);
// The object's touch: its colliders and its button.
void setTouch(fc::GameObject* o, bool on);

}  // namespace MenuObjects
