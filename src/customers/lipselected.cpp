/*
 * Puts the mouth sprite that fits the customer's mood on the body that is showing. Each update
 * gets a face number for currentTym from CustomerCore::moodFace, picks one of three described
 * names and sets it on the first active body.
 */
#include "lipselected.h"

#include "CustomerCore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(lipselected)

void lipselected::describe(fc::Fields& f) {
    f.field("happyLips", happyLips);
    f.field("sadLips", sadLips);
    f.field("angryLips", angryLips);
}

void lipselected::update() {
    auto* c = customer_.on(gameObject());
    if (!c) return;
    const int face = CustomerCore::moodFace(c->currentTym);
    // Faces 0 and 1 have their own lips; every other number falls through to angryLips.
    const std::string& lips = face == 0 ? happyLips : face == 1 ? sadLips : angryLips;
    for (Body& b : bodies_) {
        fc::GameObject* body = b.body.in(gameObject());
        if (body && body->activeSelf()) {
            // What child("body_face/lips") finds: the first "lips" under the first "body_face".
            b.picture.set(b.lips.in(b.face.in(body)), lips);
            return;
        }
    }
}
