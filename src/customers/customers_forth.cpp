/*
 * Adapts the shared customer behaviour to the sea-food restaurant and drives its patience dial.
 * Patience ticks raise tt, and after each core update turnDial sets the angle from tt and the
 * remaining patience, then picks the bar's colour. Prices go by entry name through
 * itemPrices_forth.
 */
#include "customers_forth.h"

#include <memory>

#include "core/ObjectHelpers.h"
#include "customer_generator_forth.h"
#include "levels/loadLevels_forth.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customers_forth)

void customers_forth::describe(fc::Fields& f) {
    f.field("HealthBar_p", HealthBar_p);
    f.field("green_img", green_img);
    f.field("yellow_img", yellow_img);
    f.field("red_img", red_img);
}

void customers_forth::awake() {
    if (auto* o = fc::GameObject::find("levelLoader")) ip = o->getComponentRef<itemPrices_forth>();
    tt = 0;
    CustomerCore::awake();
    customerWaitingTime = 3;
}

fc::GameObject* customers_forth::seatMarker(int k) const { return customer_generator_forth::seat(k); }

bool customers_forth::playFrozen() const { return loadLevels_forth::isStoreOpenInGamePlay; }

std::optional<int> customers_forth::priceOf(const fc::GameObject& entry, int band) {
    if (entry.tag() != "ordered") return std::nullopt;
    if (auto* p = ip.get()) return p->itemPRICES(entry.name(), band);
    // Without the scene's price component the tables still apply.
    static std::shared_ptr<itemPrices_forth> standIn = std::make_shared<itemPrices_forth>();
    return standIn->itemPRICES(entry.name(), band);
}

CustomerCore::BarLayout customers_forth::barLayout() const {
    // Its foot on the counter top, not into it.
    return {HealthBar_p, std::nullopt, fc::Vec3{-0.5f, -1.02f, 0}, false};
}

void customers_forth::update() {
    CustomerCore::update();
    // The test on currentTym also protects turnDial, which divides by it.
    if (!finished() && orderShown() && currentTym > 0) turnDial();
}

void customers_forth::turnDial() {
    fc::GameObject* bar = tymBar.get();
    if (!bar) return;
    // The angle grows as tt rises and currentTym falls. With maxTym 100, 1000 ticks (tt = 7) and
    // currentTym 50, it is 100 * 7 / 50 = 14 degrees.
    const float a = maxTym * tt / currentTym;
    // From 75 degrees on the dial keeps its last angle, while the colour below still changes.
    if (a < 75) {
        frontBarAngle = a;
        if (fc::GameObject* dial = bar->child("FrontBar")) dial->setLocalAngle(a);
    }
    // Both bounds are strict: exactly 60 is already yellow and exactly 20 already red.
    if (bar->childCount() > 0)
        setSprite(bar->childAt(0), currentTym > 60 ? green_img : currentTym > 20 ? yellow_img : red_img);
}
