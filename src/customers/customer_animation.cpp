#include "customer_animation.h"

#include "CustomerCore.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Sprite.h"

FC_REGISTER_COMPONENT(customer_animation)

namespace {
const char* const kFaces[3] = {"customerImg_happy", "customerImg_normal", "customerImg_sad"};

void setSortingOrder(fc::GameObject* o, int order) {
    if (!o) return;
    if (auto* s = o->getComponent<fc::SpriteRenderer>()) s->sortingOrder = order;
}
}  // namespace

CustomerCore* customer_animation::customer() const {
    fc::GameObject* root = gameObject()->parent();
    return root ? root->getComponent<CustomerCore>() : nullptr;
}

fc::GameObject* customer_animation::face(int mood) const { return gameObject()->child(kFaces[mood]); }

void customer_animation::awake() {
    anim = gameObject()->getComponentRef<fc::Animator>();
    if (resetsMoodBools())
        if (auto* a = anim.get()) {
            a->setBool("isHappy", false);
            a->setBool("isNormal", false);
            a->setBool("isSad", false);
        }
    fc::setActive(face(0), true);
    fc::setActive(face(1), false);
    fc::setActive(face(2), false);
}

void customer_animation::update() {
    CustomerCore* c = customer();
    if (!c) return;
    const int k = c->seatNumber();
    if (k == 0) return;
    fc::GameObject* root = c->gameObject();
    fc::GameObject* marker = c->seatMarker(k);
    if (marker && root->position() == marker->position()) {
        if (auto* a = anim.get()) a->setEnabled(false);
        setSortingOrder(gameObject(), -6);
        for (int m = 0; m < 3; ++m) fc::setActive(face(m), false);
    }
    const int mood = CustomerCore::moodFace(c->currentTym);
    if (c->orderShown()) {
        for (int m = 0; m < 3; ++m) fc::setActive(face(m), m == mood);
    } else {
        fc::setActive(face(mood), true);
        setSortingOrder(face(mood), -7);
        setSortingOrder(gameObject(), -8);
        if (auto* a = anim.get()) a->setEnabled(false);
    }
}
