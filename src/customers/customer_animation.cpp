/*
 * Picks a customer's face from the current patience at every step, and sets how the body is
 * layered and whether it is animated. The customer is read from the parent object, while the faces
 * are children of this one.
 */
#include "customer_animation.h"

#include "CustomerCore.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customer_animation)

CustomerCore* customer_animation::customer() { return customer_.on(gameObject()->parent()); }

fc::GameObject* customer_animation::face(int mood) { return faces_[mood].in(gameObject()); }

void customer_animation::setFaceSortingOrder(int mood, int order) {
    if (auto* s = faceSprites_[mood].on(face(mood))) s->sortingOrder = order;
}

void customer_animation::setSortingOrder(int order) {
    if (auto* s = sprite_.on(gameObject())) s->sortingOrder = order;
}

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
    // Without a seat there is no marker to compare with, so the faces stay as they were.
    if (k == 0) return;
    fc::GameObject* root = c->gameObject();
    fc::GameObject* marker = c->seatMarker(k);
    // The faces hidden here are set again further down in the same step.
    if (marker && place_.of(*root) == seatPlace_.of(*marker)) {
        if (auto* a = anim.get()) a->setEnabled(false);
        setSortingOrder(-6);
        for (int m = 0; m < 3; ++m) fc::setActive(face(m), false);
    }
    const int mood = CustomerCore::moodFace(c->currentTym);
    if (c->orderShown()) {
        for (int m = 0; m < 3; ++m) fc::setActive(face(m), m == mood);
    } else {
        fc::setActive(face(mood), true);
        setFaceSortingOrder(mood, -7);
        // Comes after the seat case and so replaces its -6; the body stays one below the face's
        // -7.
        setSortingOrder(-8);
        if (auto* a = anim.get()) a->setEnabled(false);
    }
}
