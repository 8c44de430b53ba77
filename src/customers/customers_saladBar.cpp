#include "customers_saladBar.h"

#include "customerOrder_saladBar.h"
#include "customer_generator_saladBar.h"
#include "levels/loadLevels_saladBar.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customers_saladBar)

void customers_saladBar::awake() {
    if (auto* o = fc::GameObject::find("levelLoader")) ip = o->getComponentRef<itemPrices_saladBar>();
    CustomerCore::awake();
    customerWaitingTime = 3;
}

fc::GameObject* customers_saladBar::seatMarker(int k) const { return customer_generator_saladBar::seat(k); }

bool customers_saladBar::playFrozen() const { return loadLevels_saladBar::isStoreOpenInGamePlay; }

std::optional<int> customers_saladBar::priceOf(const fc::GameObject& entry, int band) {
    if (entry.tag() != "ordered") return std::nullopt;
    // Without the scene's price component the tables still apply; only its memory of the last row is lost.
    static itemPrices_saladBar standIn;
    itemPrices_saladBar& prices = ip ? *ip.get() : standIn;
    return kFlatPerItem + prices.itemPRICES(entry.name(), band);
}

CustomerCore::BarLayout customers_saladBar::barLayout() const {
    // The breakfast bar's place beside the head: at double size the bar hung down over the counter.
    return {"HealthBar/BaseHealthBar", fc::Vec3{1, 1, 1}, fc::Vec3{0.46f, -0.75f, 0}, false};
}

bool customers_saladBar::orderComposed() const {
    fc::GameObject* order = orderObject();
    auto* composer = order ? order->getComponent<customerOrder_saladBar>() : nullptr;
    return composer && composer->composed();
}
