/*
 * Adapts the shared customer generator to the cupcake shop, where `dataEntry_cupcake::targetType`
 * decides what the customer count is for. Kinds 2 to 4 show it on a panel label, while kinds 1, 5
 * and 6 set it back to 0 at the quota and ask for more customers. A customer has two bodies,
 * "customer2" from the spawn and "customer" once the order shows. A flag per seat marks that
 * change, so that the order is drawn only once.
 */
#include "customer_generatorCupcake.h"

#include "GaamePlayController.h"
#include "core/ObjectHelpers.h"
#include "core/manager.h"
#include "levels/dataEntry_cupcake.h"
#include "levels/loadLevelsCupcake.h"
#include "menus/level_cupcake.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/headless/StaticRegistry.h"
#include "platform/ui/Label.h"
#include "stations/CupcakeTutorial.h"

FC_REGISTER_COMPONENT(customer_generatorCupcake)

fc::Ref<fc::GameObject> customer_generatorCupcake::customer1;
fc::Ref<fc::GameObject> customer_generatorCupcake::customer2;
fc::Ref<fc::GameObject> customer_generatorCupcake::customer3;
fc::Ref<fc::GameObject> customer_generatorCupcake::customer4;
int customer_generatorCupcake::characterImgNo = 0;
bool customer_generatorCupcake::regenerateCustomers = false;

FC_REGISTER_STATIC(customer_generatorCupcake, characterImgNo)
FC_REGISTER_STATIC(customer_generatorCupcake, regenerateCustomers)

void customer_generatorCupcake::describe(fc::Fields& f) {
    CustomerGeneratorCore::describe(f);
    f.field("customerTemplates", customerTemplates);
}

bool customer_generatorCupcake::countsCustomers() {
    const int t = dataEntry_cupcake::targetType;
    return t >= 2 && t <= 4;
}

void customer_generatorCupcake::awake() {
    getOrder1 = getOrder2 = getOrder3 = getOrder4 = false;
    regenerateCustomers = false;
    if (auto* cam = fc::GameObject::find("Main Camera")) GPC = cam->getComponentRef<GaamePlayController>();
    if (countsCustomers()) {
        // The panel is numbered by kind, so kind 3 looks under "InGamePanels/InGamePanel3".
        const std::string path = "InGamePanels/InGamePanel" + std::to_string(dataEntry_cupcake::targetType) +
                                 "/customers_total/remaingCustomer";
        if (fc::GameObject* l = fc::GameObject::findAny(path)) {
            customerLeft_lbl = l->ref();
            setLabelText(l, "0");
        }
    }
    // The base set-up runs last, so any hook it calls finds the flags cleared and the label
    // already looked up.
    CustomerGeneratorCore::awake();
}

std::vector<std::string> customer_generatorCupcake::markersForLevel(int level) {
    if (level <= 2) return {"customer1_1", "customer2", "customer3", "customer4"};
    if (level <= 7) return {"customer2_1", "customer2_2", "customer3", "customer4"};
    // Level 8 and above share this last set; there is no further band as in the breakfast bar.
    return {"customer3_1", "customer3_2", "customer3_3", "customer4"};
}

std::vector<std::string> customer_generatorCupcake::seatMarkerNames() const {
    return markersForLevel(level_cupcake::selected_level);
}

fc::GameObject* customer_generatorCupcake::seat(int k) {
    fc::Ref<fc::GameObject>* r = seatStatic(k, customer1, customer2, customer3, customer4);
    return r ? r->get() : nullptr;
}

void customer_generatorCupcake::setSeatMarker(int k, fc::GameObject* marker) {
    if (fc::Ref<fc::GameObject>* r = seatStatic(k, customer1, customer2, customer3, customer4))
        *r = marker ? marker->ref() : fc::Ref<fc::GameObject>{};
}

std::vector<float> customer_generatorCupcake::openingWaits() const {
    const int lv = level_cupcake::selected_level;
    // Up to three waits: level 2 gives 3, level 5 gives 3 and 3, level 8 gives 3, 3 and 5.
    std::vector<float> waits{3};
    if (lv >= 3) waits.push_back(3);
    if (lv >= 8) waits.push_back(5);
    return waits;
}

fc::GameObject* customer_generatorCupcake::makeCustomer(int look) {
    // Looks count from 1 and the list from 0, so look 1 takes the first template. A look beyond
    // the list gives null instead of reading past its end.
    if (look < 1 || look > int(customerTemplates.size())) return nullptr;
    return fc::Resources::instantiate(customerTemplates[size_t(look - 1)]);
}

bool customer_generatorCupcake::levelComplete() const { return loadLevelsCupcake::isLevelComplete; }
bool customer_generatorCupcake::playFrozen() const { return loadLevelsCupcake::isStoreOpenInGamePlay; }

void customer_generatorCupcake::quotaCheck() {
    const int t = dataEntry_cupcake::targetType;
    // The other kinds keep their count, which the panel label of kinds 2 to 4 still needs.
    if (t != 1 && t != 5 && t != 6) return;
    // With a quota of 10 the count goes from 10 back to 0 and the flag is raised; at 9 nothing
    // happens.
    if (currentNoOfCustomers == manager::totalCustomers) {
        currentNoOfCustomers = 0;
        regenerateCustomers = true;
    }
}

void customer_generatorCupcake::showCustomersLeft() {
    if (countsCustomers()) setLabelText(customerLeft_lbl.get(), std::to_string(currentNoOfCustomers));
}

bool& customer_generatorCupcake::gotOrder(int k) {
    // Returns a reference so that callers can set the flag itself. Any number other than 1 to 3
    // means seat 4.
    return k == 1 ? getOrder1 : k == 2 ? getOrder2 : k == 3 ? getOrder3 : getOrder4;
}

void customer_generatorCupcake::onSpawned(int k, fc::GameObject* customer) {
    // The flag belongs to the seat, not the customer. Left true by the previous guest, it would
    // make showOrder return early and the new customer would get no order.
    gotOrder(k) = false;
    fc::setActive(customer->child("customer2"), true);
    fc::setActive(customer->child("customer"), false);
}

void customer_generatorCupcake::showOrder(int k, fc::GameObject* customer) {
    CustomerGeneratorCore::showOrder(k, customer);
    bool& got = gotOrder(k);
    // Later calls for the same customer repeat only the base part, so neither the order nor the
    // tutorial step runs twice.
    if (got) return;
    got = true;
    // The bodies still change over when there is no controller to draw the order.
    if (auto* gpc = GPC.get()) gpc->findOrderItemsNo(customer);
    fc::setActive(customer->child("customer2"), false);
    fc::setActive(customer->child("customer"), true);
    if (k == 1 && CupcakeTutorial::running()) CupcakeTutorial::firstCustomerSeated();
}

void customer_generatorCupcake::onWalkingOut(int /*k*/, fc::GameObject* customer, bool arrived) {
    // The "customer2" body shows only while `arrived` is false; after that both bodies are hidden.
    fc::setActive(customer->child("customer2"), !arrived);
    fc::setActive(customer->child("customer"), false);
}
