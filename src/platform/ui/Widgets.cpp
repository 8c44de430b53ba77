/*
 * Registers the UI components, lists the fields each one exposes by name, and gives buttons and
 * tweens their behaviour. A button goes through two stages: awake() splits its spec strings into
 * bindings, and click() looks up each binding's target and method by name at the moment of the
 * click. Targets may therefore appear or change after awake(), while edited specs take effect only
 * when awake() runs again. A tween is armed by play() and then moved on by update(), which sets
 * the object's local position until the time is up.
 */
#include <sstream>

#include "../engine/Engine.h"
#include "../engine/GameObject.h"
#include "../engine/Log.h"
#include "../engine/Registry.h"
#include "../engine/Time.h"
#include "Button.h"
#include "Image.h"
#include "Label.h"

namespace fc {

FC_REGISTER_COMPONENT(Label)
FC_REGISTER_COMPONENT(Image)
FC_REGISTER_COMPONENT(Button)
FC_REGISTER_COMPONENT(ProgressBar)
FC_REGISTER_COMPONENT(ScrollView)
FC_REGISTER_COMPONENT(Tween)

void Label::describe(Fields& f) {
    f.field("text", text);
    f.field("size", size);
    f.field("fontSize", fontSize);
    f.field("color", color);
    f.field("sortingOrder", sortingOrder);
    f.field("align", align);
}

void Image::describe(Fields& f) {
    f.field("sprite", sprite);
    f.field("size", size);
    f.field("fillAmount", fillAmount);
    f.field("filled", filled);
    f.field("raycastTarget", raycastTarget);
    f.field("sortingOrder", sortingOrder);
    f.field("color", color);
    f.field("caption", caption);
}

void Button::describe(Fields& f) {
    f.field("interactable", interactable);
    f.field("size", size);
    // The field called onClick carries the spec strings, not the parsed bindings.
    f.field("onClick", bindingSpecs);
}

// "target:method", "target:method:@objectPath" ("@." is the button itself) or "target:method:text".
void Button::awake() {
    // Emptied first, so that a second awake() rebuilds the list instead of doubling it.
    onClick.clear();
    for (auto& binding : bindingSpecs) {
        Binding b;
        auto c1 = binding.find(':');
        if (c1 == std::string::npos) {
            Log::error("Button " + gameObject()->path() + ": binding \"" + binding + "\" is not target:method");
            continue;
        }
        b.target = binding.substr(0, c1);
        auto c2 = binding.find(':', c1 + 1);
        // For "Shop:open:5", c1 is 4 and c2 is 9, so the method is the 4 characters "open" and the
        // argument "5". Further colons stay in the argument.
        b.method = binding.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
        if (c2 != std::string::npos) {
            std::string arg = binding.substr(c2 + 1);
            if (!arg.empty() && arg[0] == '@')
                b.argObject = arg.substr(1);
            else {
                b.argText = arg;
                // Tells an empty text argument, as in "a:b:", from no argument at all.
                b.hasText = true;
            }
        }
        onClick.push_back(std::move(b));
    }
}

void Button::click() {
    auto bindings = onClick;  // a handler may load a scene or rebind
    // A handler may destroy this button in mid-loop, so the later bindings go through a Ref that
    // is tested before use.
    Ref<GameObject> self = gameObject()->ref();
    for (auto& b : bindings) {
        GameObject* target = (b.target.empty() || b.target == ".") ? self.get() : GameObject::findAny(b.target);
        if (!target) {
            Log::error("Button " + (self ? self->path() : std::string("?")) + ": no object \"" + b.target + "\"");
            continue;
        }
        Component* c = target->findComponentWithMethod(b.method);
        if (!c) {
            Log::error("Button: " + b.target + " has no method " + b.method);
            continue;
        }
        if (b.argObject == ".")
            c->invokeWithObject(b.method, self.get());
        else if (!b.argObject.empty())
            c->invokeWithObject(b.method, GameObject::findAny(b.argObject));
        else if (b.hasText)
            c->invokeWithText(b.method, b.argText);
        else
            c->invoke(b.method);
    }
}

Rect Button::hitRect() const {
    Vec3 p = gameObject()->position();
    Vec3 s = gameObject()->lossyScale();
    Vec3 sz = size;
    // A 2 by 1 image at scale 1.5 gives a hit area of 3 by 1.5, whatever the button's own size
    // says.
    if (auto* img = gameObject()->getComponent<Image>()) sz = img->size;
    return {p.x, p.y, sz.x * s.x, sz.y * s.y};
}

void ProgressBar::describe(Fields& f) {
    f.field("value", value);
    f.field("size", size);
    f.field("sortingOrder", sortingOrder);
}

void ScrollView::describe(Fields& f) {
    f.field("contentOffset", contentOffset);
    f.field("size", size);
}

void Tween::play() {
    playing_ = true;
    elapsed_ = 0;
    gameObject()->setLocalPosition(from);
}
void Tween::onEnable() {
    if (playOnEnable) play();
}
void Tween::update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    // A duration of 0 or less counts as finished, which avoids the division and lands on `to` at
    // the first update.
    float t = duration <= 0 ? 1 : elapsed_ / duration;
    if (t >= 1) {
        // Clamped so that a long last frame ends exactly on `to` and not past it.
        t = 1;
        playing_ = false;
    }
    gameObject()->setLocalPosition(Vec3::lerp(from, to, t));
}
void Tween::describe(Fields& f) {
    f.field("from", from);
    f.field("to", to);
    f.field("duration", duration);
    f.field("playOnEnable", playOnEnable);
}

}  // namespace fc
