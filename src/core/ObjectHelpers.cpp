/*
 * Reads and writes single properties of a game object by looking up the component that holds them.
 * Pictures may sit on a SpriteRenderer or an Image, and the functions here try the renderer first,
 * so reading and writing agree on an object that has both. An absent object or component turns a
 * write into nothing and a read into an empty, zero or false result.
 */
#include "ObjectHelpers.h"

#include "PrefCodec.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {
// A picture already shown is left as it is: the same text, without a copy.
void show(std::string& shown, const std::string& sprite) {
    if (shown != sprite) shown = sprite;
}
}  // namespace

void setSprite(fc::GameObject* o, const std::string& sprite) {
    if (!o) return;
    if (auto* sr = o->getComponent<fc::SpriteRenderer>()) {
        show(sr->sprite, sprite);
    } else if (auto* img = o->getComponent<fc::Image>()) {
        show(img->sprite, sprite);
    }
}

void KeptSprite::set(fc::GameObject* o, const std::string& sprite) {
    if (!o) return;
    // The image lookup is consulted only when the object yields no renderer, the same order as in
    // setSprite.
    if (auto* sr = renderer_.on(o)) {
        show(sr->sprite, sprite);
    } else if (auto* img = image_.on(o)) {
        show(img->sprite, sprite);
    }
}

std::string spriteName(const fc::GameObject* o) {
    if (!o) return {};
    if (auto* sr = o->getComponent<fc::SpriteRenderer>()) return sr->sprite;
    if (auto* img = o->getComponent<fc::Image>()) return img->sprite;
    return {};
}

void setSpriteShown(fc::GameObject* o, bool shown) {
    if (!o) return;
    // Switches the renderer alone; the object stays active and its other components are not
    // touched.
    if (auto* sr = o->getComponent<fc::SpriteRenderer>()) sr->setEnabled(shown);
}

void setSortingOrder(fc::GameObject* o, int order) {
    if (!o) return;
    if (auto* sr = o->getComponent<fc::SpriteRenderer>()) sr->sortingOrder = order;
}

int sortingOrderOf(const fc::GameObject* o) {
    auto* sr = o ? o->getComponent<fc::SpriteRenderer>() : nullptr;
    return sr ? sr->sortingOrder : 0;
}

void setColliderOn(fc::GameObject* o, bool on) {
    if (!o) return;
    // Walks all components because an object may carry several colliders of different shapes;
    // destroyed ones still in the list are passed over.
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<fc::Collider2D*>(c.get()); col && !col->isDestroyed()) col->setEnabled(on);
}

bool colliderOn(const fc::GameObject* o) {
    if (!o) return false;
    for (auto& c : o->components())
        if (auto* col = dynamic_cast<fc::Collider2D*>(c.get()); col && !col->isDestroyed() && col->enabled())
            return true;
    return false;
}

void setLabelText(fc::GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* l = o->getComponent<fc::Label>()) l->text = text;
}

void showAgain(fc::GameObject* o) {
    if (!o) return;
    // Switching off first forces a real off-to-on change even on an active object. An inactive
    // object ends up active as well.
    o->setActive(false);
    o->setActive(true);
}

bool prefFlag(const std::string& key) { return PrefCodec::loadBool(key); }
void setPrefFlag(const std::string& key, bool on) { PrefCodec::storeBool(key, on); }
