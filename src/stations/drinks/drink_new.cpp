#include "drink_new.h"

#include <sstream>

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

void drink_new::update() {
    if (!serve.isReturnBack) return;
    serve.isCollide = false;
    serve.glideHome(*gameObject(), 20);
    if (serve.atHome(*gameObject())) serve.isReturnBack = false;
}

void drink_new::onPointerDown() {
    if (isDrinkReady) gameObject()->setLocalScale({1.22f, 1.22f, 1.22f});
}

void drink_new::onPointerDrag() {
    fc::Log::info("mouse position" + text(fc::Input::pointerScreen()));
    if (!isDrinkReady) return;
    setSortingOrder(gameObject(), 8);
    DragServe::followPointer(*gameObject(), 0.7f);
    fc::Log::info("mouse position" + text(fc::Input::pointerScreen()) + "juice po   " + text(gameObject()->position()));
}

void drink_new::touching(fc::Collider2D& other) {
    fc::GameObject& o = *other.gameObject();
    if (serve.touch(o, gameObject()->tag(), true) == DragServe::Touch::Dustbin) setSprite(&o, openDustbin);
}

void drink_new::onContactExit(fc::Collider2D& other) {
    if (serve.leave(*other.gameObject())) setSprite(other.gameObject(), closeDustbin);
}

void drink_new::onPointerUp() {
    fc::GameObject* self = gameObject();
    setSortingOrder(self, 4);
    if (!isDrinkReady) return;
    if (!serve.isCollide) {
        // A wrong drop of the juice is silent.
        serve.isCustomerCollide = false;
        self->setLocalScale(serve.initial_scale);
        serve.isReturnBack = true;
        return;
    }
    serve.isCollide = false;
    serve.isReturnBack = false;
    self->setActive(false);
    // The shared serving knows only "order" entries, and no order carries "newcoffee": the juice is binned
    // or goes home.
    if (serve.dropKind(self->tag(), true) == DragServe::Drop::Entry) {
        serveOrderEntry(serve.baked.get());
    } else if (serve.dustbin()) {
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(5);
    }
    fc::GameObject::destroy(self, 0.5f);
    isDrinkReady = false;
}
