/*
 * Runs the cupcake shop's customers: prices a request from its visible layers, then counts each
 * customer as served or lost. Losses and finished customers feed static counters, and depending on
 * the level's target type either can ask loadLevelsCupcake to check for the end of the level. That
 * component is looked up on "levelLoader" at awake, and without it the counts go on but no check
 * is made.
 */
#include "customersCupcake.h"

#include "PrefInts.h"
#include "core/ObjectHelpers.h"
#include "core/manager.h"
#include "customer_generatorCupcake.h"
#include "itemPrices_cupcake.h"
#include "levels/dataEntry_cupcake.h"
#include "levels/loadLevelsCupcake.h"
#include "menus/level_cupcake.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Sprite.h"
#include "platform/headless/StaticRegistry.h"

FC_REGISTER_COMPONENT(customersCupcake)

int customersCupcake::customerLost = 0;
FC_REGISTER_STATIC(customersCupcake, customerLost)

void customersCupcake::awake() {
    if (auto* o = fc::GameObject::find("levelLoader")) {
        ip = o->getComponentRef<itemPrices_cupcake>();
        LLC = o->getComponentRef<loadLevelsCupcake>();
    }
    // The name must match the one finishing() passes to startRoutine.
    registerRoutine("callLevelComplete", [this] { return callLevelComplete(); });
    CustomerCore::awake();
    // The early levels' customers are less patient: 20 s instead of 30.
    customerWaitingTime = level_cupcake::selected_level < 30 ? 2 : 3;
}

fc::GameObject* customersCupcake::seatMarker(int k) const { return customer_generatorCupcake::seat(k); }

bool customersCupcake::playFrozen() const { return loadLevelsCupcake::isStoreOpenInGamePlay; }

CustomerCore::BarLayout customersCupcake::barLayout() const {
    // Level with the head, just clear of the ear.
    return {"HealthBarNew/BaseHealthBar", std::nullopt, fc::Vec3{-0.72f, -0.91f, 0}, true};
}

// Adds up children 0 to 5 as cake layers, skipping those whose sprite is absent or disabled. A
// shown base at level 0 and cream at level 1 give 5 + 6 = 11.
int customersCupcake::requestPrice(const fc::GameObject& request) {
    int sum = 0;
    for (int i = 0; i <= 6 && i < request.childCount(); ++i) {
        fc::GameObject* layer = request.childAt(i);
        auto* sr = layer->getComponent<fc::SpriteRenderer>();
        if (!sr || !sr->enabled()) continue;
        // Child 6 marks a ready dessert, which is looked up by the request's own name and not the
        // child's.
        if (i == 6) return sum + itemPrices_cupcake::cupcakePrice(6, request.name());
        sum += itemPrices_cupcake::cupcakePrice(i, layer->name());
    }
    return sum;
}

std::optional<int> customersCupcake::priceOf(const fc::GameObject& entry, int /*band*/) {
    if (entry.tag() != "ordered") return std::nullopt;
    return requestPrice(entry);
}

void customersCupcake::chkAmount() {
    // The core runs first, so the served and total counts compared next are those it leaves
    // behind.
    CustomerCore::chkAmount();
    countServedOrLost();
}

void customersCupcake::countServedOrLost() {
    if (itemServed == totalItem) {
        addToIntPref("customer_serveCount", 1);
        return;
    }
    customerLost += 1;
    addToIntPref("loss_customerCount", 1);
    const int t = dataEntry_cupcake::targetType;
    int limit = 0;
    // Type 6 ends at the first loss, types 3 and 5 at the level's own limit. Other types record
    // the loss but have no label to update and no limit.
    if (t == 6) {
        limit = 1;
    } else if (t == 5 || t == 3) {
        limit = dataEntry_cupcake::custtomerCanLost;
    } else {
        return;
    }
    setLabelText(
        fc::GameObject::findAny("InGamePanels/InGamePanel" + std::to_string(t) + "/customers_left/currentLoss"),
        std::to_string(customerLost));
    if (customerLost >= limit)
        if (auto* l = LLC.get()) l->levelCompleteConditons();
}

// Both ways of finishing count toward the quota of the kinds that have one.
void customersCupcake::finishing() {
    dataEntry_cupcake::customersGenerated += 1;
    const int t = dataEntry_cupcake::targetType;
    // The count rises for all types, but only 2 to 4 end by it: with a quota of 10, the tenth
    // finished customer starts the routine.
    if (t >= 2 && t <= 4 && dataEntry_cupcake::customersGenerated >= manager::totalCustomers)
        startRoutine("callLevelComplete");
}

void customersCupcake::countAllServed() { finishing(); }
void customersCupcake::countRanOut(bool /*paid*/) { finishing(); }

fc::Routine customersCupcake::callLevelComplete() {
    co_await fc::Wait::seconds(0.2);
    // The level component is fetched after the wait, and an empty Ref ends the routine without a
    // check.
    if (auto* l = LLC.get()) l->levelCompleteConditons();
}
