#include "lipselected.h"

#include "CustomerCore.h"
#include "core/ObjectHelpers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(lipselected)

void lipselected::describe(fc::Fields& f) {
    f.field("happyLips", happyLips);
    f.field("sadLips", sadLips);
    f.field("angryLips", angryLips);
}

void lipselected::update() {
    auto* c = gameObject()->getComponent<CustomerCore>();
    if (!c) return;
    const int face = CustomerCore::moodFace(c->currentTym);
    const std::string& lips = face == 0 ? happyLips : face == 1 ? sadLips : angryLips;
    for (const char* body : {"customer", "customer2"}) {
        fc::GameObject* b = gameObject()->child(body);
        if (b && b->activeSelf()) {
            setSprite(b->child("body_face/lips"), lips);
            return;
        }
    }
}
