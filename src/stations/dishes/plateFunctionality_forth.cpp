/*
 * Names a pressed plate after the food and topping showing on it, and keeps both drawn above the
 * plate when its sorting order changes. A missing or inactive child counts as an empty slot in
 * both cases.
 */
#include "plateFunctionality_forth.h"

#include "platform/engine/Registry.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(plateFunctionality_forth)

namespace {
fc::GameObject* shownChild(const fc::GameObject* plate, int i) {
    if (plate->childCount() <= i) return nullptr;
    fc::GameObject* c = plate->childAt(i);
    return c->activeSelf() ? c : nullptr;
}
}  // namespace

void plateFunctionality_forth::beforePress() {
    fc::GameObject* self = gameObject();
    fc::GameObject* food = shownChild(self, 0);
    // A topping without food makes no dish, so the plate's name stays as it was.
    if (!food) return;
    fc::GameObject* topping = shownChild(self, 1);
    self->setName(topping ? food->name() + "+" + topping->name() : food->name());
}

void plateFunctionality_forth::setDishOrder(int order) {
    fc::GameObject* self = gameObject();
    setSortingOrder(self, order);
    // What lies on the plate stays above it: the dragged plate at 8 carries 9 and 10, at rest 3 and 4.
    if (fc::GameObject* food = shownChild(self, 0)) setSortingOrder(food, order + 1);
    if (fc::GameObject* topping = shownChild(self, 1)) setSortingOrder(topping, order + 2);
}
