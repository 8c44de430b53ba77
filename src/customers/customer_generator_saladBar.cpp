/*
 * Fills in the salad bar's part of the customer generator core: static seat markers, a template
 * list indexed by look, and hooks reading the level's flags. Being static, the markers can be read
 * without an instance, which is how customers_saladBar finds its seat. Once the quota has come and
 * gone, quotaCheck raises allCustomersDone.
 */
#include "customer_generator_saladBar.h"

#include "core/manager.h"
#include "levels/loadLevels_saladBar.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(customer_generator_saladBar)

fc::Ref<fc::GameObject> customer_generator_saladBar::customer1;
fc::Ref<fc::GameObject> customer_generator_saladBar::customer2;
fc::Ref<fc::GameObject> customer_generator_saladBar::customer3;
fc::Ref<fc::GameObject> customer_generator_saladBar::customer4;
int customer_generator_saladBar::characterImgNo = 0;
bool customer_generator_saladBar::allCustomersDone = false;

FC_REGISTER_STATIC(customer_generator_saladBar, characterImgNo)
FC_REGISTER_STATIC(customer_generator_saladBar, allCustomersDone)

void customer_generator_saladBar::describe(fc::Fields& f) {
    CustomerGeneratorCore::describe(f);
    f.field("customerTemplates", customerTemplates);
}

void customer_generator_saladBar::awake() {
    // The flag is static and outlives the component, so without this reset a new level could start
    // with the last level's true.
    allCustomersDone = false;
    CustomerGeneratorCore::awake();
}

std::vector<std::string> customer_generator_saladBar::seatMarkerNames() const {
    return {"customer1", "customer2", "customer3", "customer4"};
}

fc::GameObject* customer_generator_saladBar::seat(int k) {
    fc::Ref<fc::GameObject>* r = seatStatic(k, customer1, customer2, customer3, customer4);
    return r ? r->get() : nullptr;
}

void customer_generator_saladBar::setSeatMarker(int k, fc::GameObject* marker) {
    // A null marker stores an empty Ref, so the seat is cleared and does not keep its former
    // object.
    if (fc::Ref<fc::GameObject>* r = seatStatic(k, customer1, customer2, customer3, customer4))
        *r = marker ? marker->ref() : fc::Ref<fc::GameObject>{};
}

fc::GameObject* customer_generator_saladBar::makeCustomer(int look) {
    // Looks count from 1 and the list from 0: with five templates look 5 reads index 4, while 0
    // and 6 are refused. The range tests must come first because they guard the index used in the
    // exists check.
    if (look < 1 || look > int(customerTemplates.size()) ||
        !fc::Resources::exists(customerTemplates[size_t(look - 1)])) {
        fc::Log::warning("customer_generator_saladBar: no customer template for look " + std::to_string(look));
        return nullptr;
    }
    return fc::Resources::instantiate(customerTemplates[size_t(look - 1)]);
}

bool customer_generator_saladBar::levelComplete() const { return loadLevels_saladBar::isLevelComplete; }
bool customer_generator_saladBar::playFrozen() const { return loadLevels_saladBar::isStoreOpenInGamePlay; }

void customer_generator_saladBar::quotaCheck() {
    // Reaching the count is not enough: with a quota of 8, the eighth customer must also have
    // left. Zeroing the count then keeps the next check from matching again while the quota is
    // above 0.
    if (currentNoOfCustomers == manager::totalCustomers && !anyCustomerPresent()) {
        allCustomersDone = true;
        currentNoOfCustomers = 0;
    }
}
