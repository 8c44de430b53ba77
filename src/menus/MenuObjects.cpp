/*
 * Looks up the component an edit needs and leaves the object alone when it has none, so callers
 * need no checks of their own.
 */
#include "MenuObjects.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace MenuObjects {

void restart(fc::GameObject* o) {
    fc::setActive(o, false);
    fc::setActive(o, true);
}

void setText(fc::GameObject* o, const std::string& text) {
    if (auto* l = o ? o->getComponent<fc::Label>() : nullptr) l->text = text;
}

void setSprite(fc::GameObject* o, const std::string& sprite) {
    if (auto* i = o ? o->getComponent<fc::Image>() : nullptr) i->sprite = sprite;
}

void enableAnimator(fc::GameObject* o, bool on) {
    if (auto* a = o ? o->getComponent<fc::Animator>() : nullptr) a->setEnabled(on);
}

// Goes through all components because an object can carry several colliders; the casts also match
// derived types. They are disabled, not removed, so a later call can enable them again.
void setTouch(fc::GameObject* o, bool on) {
    if (!o) return;
    for (auto& c : o->components())
        if (dynamic_cast<fc::Collider2D*>(c.get()) || dynamic_cast<fc::Button*>(c.get())) c->setEnabled(on);
}

}  // namespace MenuObjects
