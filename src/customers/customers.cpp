#include "customers.h"

#include <memory>

#include "customerOrder2.h"
#include "customer_generator.h"
#include "levels/loadLevels.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(customers)

void customers::awake() {
    if (auto* o = fc::GameObject::find("levelLoader")) ip = o->getComponentRef<itemPrices>();
    CustomerCore::awake();
    // Set after the core's awake so that this value stands whatever the core leaves there.
    customerWaitingTime = 3;
}

fc::GameObject* customers::seatMarker(int k) const { return customer_generator::seat(k); }

bool customers::playFrozen() const { return loadLevels::isStoreOpenInGamePlay; }

bool customers::patienceRunsHere() const { return fc::SceneManager::activeSceneName() == "mode1_new"; }

itemPrices& customers::prices() {
    if (auto* p = ip.get()) return *p;
    // Without the scene's price component the tables still apply; only its memory of the last row is lost.
    static std::shared_ptr<itemPrices> standIn = [] {
        fc::Log::warning("itemPrices is missing on levelLoader; customers price by the tables alone");
        return std::make_shared<itemPrices>();
    }();
    return *standIn;
}

std::optional<int> customers::priceOf(const fc::GameObject& entry, int band) {
    int price = prices().priceOfServedTag(entry.tag(), band);
    // A negative price marks a tag that is not billed; nullopt keeps that apart from a price of 0.
    if (price < 0) return std::nullopt;
    return price;
}

CustomerCore::BarLayout customers::barLayout() const {
    // Beside the head, clear of the face.
    return {"HealthBar/BaseHealthBar", fc::Vec3{1, 1, 1}, fc::Vec3{0.46f, -0.75f, 0}, false};
}

bool customers::orderComposed() const {
    fc::GameObject* order = orderObject();
    auto* composer = order ? order->getComponent<customerOrder2>() : nullptr;
    // With no order object, or no composer on it, the order counts as not composed.
    return composer && composer->composed();
}
