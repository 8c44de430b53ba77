#include "drink_new.h"

#include <sstream>

#include "customers/CustomerCore.h"
#include "customers/OrderServing.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(drink_new)

namespace {
std::string text(const fc::Vec3& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}
}  // namespace

void drink_new::describe(fc::Fields& f) {
    f.field("juiceFill", juiceFill);
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
}

void drink_new::awake() {
    registerRoutine("juice_making_counter", [this] { return juice_making_counter(); });
}

void drink_new::start() {
    isDrinkReady = false;
    serve.begin(*gameObject());
    startRoutine("juice_making_counter");
}

fc::Routine drink_new::juice_making_counter() {
    co_await fc::Wait::seconds(6);
    setSprite(gameObject(), juiceFill);
    fc::setActive(gameObject()->child("filling_anim"), false);
    isDrinkReady = true;
}

void drink_new::update() { serve.returnStep(*gameObject(), 20); }

void drink_new::onPointerDown() {
    if (isDrinkReady) gameObject()->setLocalScale({1.22f, 1.22f, 1.22f});
}

void drink_new::onPointerDrag() {
    fc::Log::info("mouse position" + text(fc::Input::pointerScreen()));
    if (!isDrinkReady) return;
    serve.isReturnBack = false;  // picked up again on its way home
    setSortingOrder(gameObject(), 8);
    DragServe::followPointer(*gameObject(), 0.7f);
    fc::Log::info("mouse position" + text(fc::Input::pointerScreen()) + "juice po   " + text(gameObject()->position()));
}

void drink_new::touching(fc::Collider2D& other) {
    // Its tag is outside the order grammar, so the customer's entry is matched by that exact tag.
    serve.touch(*other.gameObject(), gameObject()->tag(), true, openDustbin, &DragServe::lastEntryTagged);
}

void drink_new::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

void drink_new::onPointerUp() {
    fc::GameObject* self = gameObject();
    setSortingOrder(self, 4);
    if (!isDrinkReady) return;
    fc::GameObject* target = serve.baked.get();
    // An entry counts only while it shows: a hidden one was served already or its customer is leaving.
    bool entry = target && target->activeInHierarchy() && target->compareTag(kJuiceEntryTag);
    if (!serve.isCollide || (!entry && !serve.dustbin())) {
        // A wrong drop of the juice is silent.
        serve.isCollide = false;
        serve.isCustomerCollide = false;
        serve.sendHome(*self);
        return;
    }
    serve.takeOff(*self);
    if (entry) {
        serveJuice(target);
    } else {
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(5);
    }
    fc::GameObject::destroy(self, 0.5f);
    isDrinkReady = false;
}

bool drink_new::serveJuice(fc::GameObject* entry) {
    fc::GameObject* order = entry ? entry->parent() : nullptr;
    fc::GameObject* customer = order && order->name() == "order" ? order->parent() : nullptr;
    auto* core = customer ? customer->getComponent<CustomerCore>() : nullptr;
    if (!core) return false;
    // The bonus goes to the customer whose entry this is, whoever else the juice brushed past.
    core->currentTym += servingBonus(core->currentTym);
    entry->setTag("ordered+juice");
    entry->setActive(false);
    return true;
}
