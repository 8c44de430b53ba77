#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/KeptLookup.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"

// Small reads and writes on game objects. Each is safe on a missing object, since a deferred write may find
// that its object (a plate, a cup, a customer, a shop row) has been destroyed in the meantime.

void setSprite(fc::GameObject* o, const std::string& sprite);
std::string spriteName(const fc::GameObject* o);
// setSprite for what sets a picture every step: the renderer (or image) is kept between steps, looked for again
// when asked about another object or when the one kept was destroyed (or none was found).
class KeptSprite {
public:
    void set(fc::GameObject* o, const std::string& sprite);

private:
    fc::KeptComponent<fc::SpriteRenderer> renderer_;
    fc::KeptComponent<fc::Image> image_;
};
void setSpriteShown(fc::GameObject* o, bool shown);
void setSortingOrder(fc::GameObject* o, int order);
int sortingOrderOf(const fc::GameObject* o);
// The object's own 2D collider (box or polygon): taps and contacts switch with it.
void setColliderOn(fc::GameObject* o, bool on);
bool colliderOn(const fc::GameObject* o);
void setLabelText(fc::GameObject* o, const std::string& text);
// Hidden and shown again, which restarts the object's appearance.
void showAgain(fc::GameObject* o);
// A bool preference of the game's encoding (int 1); missing reads false.
bool prefFlag(const std::string& key);
void setPrefFlag(const std::string& key, bool on);
