#include "customer_generator_forth.h"

#include "core/manager.h"
#include "levels/loadLevels_forth.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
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
    allCustomersDone = false;
    CustomerGeneratorCore::awake();
}

std::vector<std::string> customer_generator_forth::seatMarkerNames() const {
    return {"customer3_1", "customer3_2", "customer3_3", "customer4"};
}

fc::GameObject* customer_generator_forth::seat(int k) {
    switch (k) {
        case 1:
            return customer1.get();
        case 2:
            return customer2.get();
        case 3:
            return customer3.get();
        case 4:
            return customer4.get();
        default:
            return nullptr;
    }
}

void customer_generator_forth::setSeatMarker(int k, fc::GameObject* marker) {
    fc::Ref<fc::GameObject> r = marker ? marker->ref() : fc::Ref<fc::GameObject>{};
    fc::Ref<fc::GameObject>* seats[] = {&customer1, &customer2, &customer3, &customer4};
    if (k >= 1 && k <= 4) *seats[k - 1] = r;
}

fc::GameObject* customer_generator_forth::makeCustomer(int look) {
    if (look < 1 || look > static_cast<int>(customers.size())) return nullptr;
    return fc::Resources::instantiate(customers[size_t(look - 1)]);
}

bool customer_generator_forth::levelComplete() const { return loadLevels_forth::isLevelComplete; }
bool customer_generator_forth::playFrozen() const { return loadLevels_forth::isStoreOpenInGamePlay; }

void customer_generator_forth::quotaCheck() {
    if (currentNoOfCustomers == manager::totalCustomers && !anyCustomerPresent()) {
        allCustomersDone = true;
        currentNoOfCustomers = 0;
    }
}
