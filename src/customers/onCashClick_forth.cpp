/*
 * Fits the shared cash note to one shop, with seats and level number from its own generator and
 * level menu, and moves the note to a fixed height when it starts.
 */
#include "onCashClick_forth.h"

#include "customer_generator_forth.h"
#include "menus/level_forth.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(onCashClick_forth)

int onCashClick_forth::currentCashAmount = 0;
FC_REGISTER_STATIC(onCashClick_forth, currentCashAmount)

void onCashClick_forth::start() {
    // Notes lie on the counter at one height, whatever the customer's.
    fc::Vec3 p = gameObject()->position();
    // Only x survives from where the note was placed.
    gameObject()->setPosition({p.x, 0.8f, 0});
}

fc::GameObject* onCashClick_forth::seatMarker(int k) const { return customer_generator_forth::seat(k); }

int onCashClick_forth::selectedLevel() const { return level_forth::selected_level; }
