/*
 * Gives the shared customer generator its sea-food answers: one fixed set of seat markers,
 * customers made from the template list, and the stop flags of `loadLevels_forth`. The markers and
 * the end-of-quota flag are class statics, which outlast any one generator object.
 */
#include "customer_generator_forth.h"

#include "levels/loadLevels_forth.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(customer_generator_forth)

fc::Ref<fc::GameObject> customer_generator_forth::customer1;
fc::Ref<fc::GameObject> customer_generator_forth::customer2;
fc::Ref<fc::GameObject> customer_generator_forth::customer3;
fc::Ref<fc::GameObject> customer_generator_forth::customer4;
int customer_generator_forth::characterImgNo = 0;
bool customer_generator_forth::allCustomersDone = false;

FC_REGISTER_STATIC(customer_generator_forth, characterImgNo)
FC_REGISTER_STATIC(customer_generator_forth, allCustomersDone)

void customer_generator_forth::describe(fc::Fields& f) {
    CustomerGeneratorCore::describe(f);
    f.field("customers", customers);
}

void customer_generator_forth::awake() {
    // Being static, the flag would otherwise carry a finished level's true into the next one. It
    // is cleared before the base set-up starts.
    allCustomersDone = false;
    CustomerGeneratorCore::awake();
}

std::vector<std::string> customer_generator_forth::seatMarkerNames() const {
    // The level plays no part here, unlike in the breakfast bar and the cupcake shop.
    return {"customer3_1", "customer3_2", "customer3_3", "customer4"};
}

fc::GameObject* customer_generator_forth::seat(int k) {
    fc::Ref<fc::GameObject>* r = seatStatic(k, customer1, customer2, customer3, customer4);
    return r ? r->get() : nullptr;
}

void customer_generator_forth::setSeatMarker(int k, fc::GameObject* marker) {
    // Passing null empties the seat.
    if (fc::Ref<fc::GameObject>* r = seatStatic(k, customer1, customer2, customer3, customer4))
        *r = marker ? marker->ref() : fc::Ref<fc::GameObject>{};
}

fc::GameObject* customer_generator_forth::makeCustomer(int look) { return customerFromTemplates(customers, look); }

bool customer_generator_forth::levelComplete() const { return loadLevels_forth::isLevelComplete; }
bool customer_generator_forth::playFrozen() const { return loadLevels_forth::isStoreOpenInGamePlay; }

// The flag goes in by reference so that the base class can raise it.
void customer_generator_forth::quotaCheck() { raiseWhenAllDone(allCustomersDone); }
