/*
 * Gives the shared customer generator its breakfast-bar answers: seat markers and opening waits by
 * level, customers loaded by look number, and the stop flags of `loadLevels`. The seat markers are
 * class statics, so seat() can be asked without an instance. When a customer sits at seat 1 during
 * a tutorial, the arrival hook opens a panel and raises the same flag that playFrozen() reads.
 */
#include "customer_generator.h"

#include "core/PrefCodec.h"
#include "core/manager.h"
#include "levels/loadLevels.h"
#include "menus/level.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/headless/StaticRegistry.h"
#include "stations/TutorialPanel.h"

FC_REGISTER_COMPONENT(customer_generator)

fc::Ref<fc::GameObject> customer_generator::customer1;
fc::Ref<fc::GameObject> customer_generator::customer2;
fc::Ref<fc::GameObject> customer_generator::customer3;
fc::Ref<fc::GameObject> customer_generator::customer4;
int customer_generator::characterImgNo = 0;
bool customer_generator::allCustomersDone = false;

FC_REGISTER_STATIC(customer_generator, characterImgNo)
FC_REGISTER_STATIC(customer_generator, allCustomersDone)

std::vector<std::string> customer_generator::markersForLevel(int level) {
    // The bands end at 2, 7 and 15, in step with openingWaits. Level 5, for example, uses
    // "customer2_1" and "customer2_2", followed by the common "customer3" and "customer4".
    if (level <= 2) return {"customer1_1", "customer2", "customer3", "customer4"};
    if (level <= 7) return {"customer2_1", "customer2_2", "customer3", "customer4"};
    if (level <= 15) return {"customer3_1", "customer3_2", "customer3_3", "customer4"};
    return {"customer1", "customer2", "customer3", "customer4"};
}

std::vector<std::string> customer_generator::seatMarkerNames() const { return markersForLevel(level::selected_level); }

fc::GameObject* customer_generator::seat(int k) {
    fc::Ref<fc::GameObject>* r = seatStatic(k, customer1, customer2, customer3, customer4);
    return r ? r->get() : nullptr;
}

void customer_generator::setSeatMarker(int k, fc::GameObject* marker) {
    // A null marker empties the seat, so seat() then returns null; a number outside 1 to 4 changes
    // nothing.
    if (fc::Ref<fc::GameObject>* r = seatStatic(k, customer1, customer2, customer3, customer4))
        *r = marker ? marker->ref() : fc::Ref<fc::GameObject>{};
}

std::vector<float> customer_generator::openingWaits() const {
    const int lv = level::selected_level;
    // The toast tutorial does not keep the player waiting for the first customer.
    std::vector<float> waits{PrefCodec::loadBool("isTutorial") ? 0.0f : 3.0f};
    // The conditions add up: level 10 passes the first two and gives waits of 3, 3 and 5.
    if (lv >= 3) waits.push_back(3);
    if (lv >= 8) waits.push_back(5);
    if (lv >= 16) waits.push_back(6);
    return waits;
}

fc::GameObject* customer_generator::makeCustomer(int look) {
    // The look number is part of the resource name, so look 3 loads "customer3".
    return fc::Resources::instantiate("customer" + std::to_string(look));
}

bool customer_generator::levelComplete() const { return loadLevels::isLevelComplete; }
bool customer_generator::playFrozen() const { return loadLevels::isStoreOpenInGamePlay; }

void customer_generator::quotaCheck() { raiseWhenAllDone(allCustomersDone); }

void customer_generator::onSeated(int k, fc::GameObject* /*customer*/) {
    if (k != 1) return;
    // The toast tutorial is tested first, so the tea branch cannot run while both preferences are
    // set.
    if (isTutorial_.get()) {
        fc::GameObject* panel = fc::GameObject::find("Panel_tutorial");
        // Play freezes even when the panel is not found.
        loadLevels::isStoreOpenInGamePlay = true;
        if (auto* plates = fc::GameObject::find("bread_plateGenerator"))
            if (auto* box = plates->getComponent<fc::BoxCollider2D>()) box->setEnabled(true);
        if (panel) TutorialPanel::show("tut_plateTap");
    } else if (isCoffeeTutorial_.get() && currentNoOfCustomers == 2) {
        // The tea lesson opens only while the customer count is exactly 2, so seat 1 being taken
        // at a count of 1 does not start it.
        fc::GameObject* panel = fc::GameObject::find("Panel_tutorial");
        loadLevels::isStoreOpenInGamePlay = true;
        if (panel) TutorialPanel::show("tut_taponteaMachine");
        if (auto* tea = fc::GameObject::find("tea_place1"))
            if (auto* poly = tea->getComponent<fc::PolygonCollider2D>()) poly->setEnabled(true);
    }
}
