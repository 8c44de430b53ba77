#include "NamedDishDrag.h"

#include "StationObjects.h"
#include "core/NewSoundController.h"
#include "core/veltramor_engine.h"
#include "customers/OrderServing.h"
#include "platform/engine/Device.h"
#include "platform/engine/Physics2D.h"

namespace {
constexpr float kGlideRate = 20;
}  // namespace

void NamedDishDrag::describe(fc::Fields& f) {
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
}

void NamedDishDrag::awake() {
    registerRoutine("intial_position_assign", [this] { return intial_position_assign(); });
}

void NamedDishDrag::start() {
    // Its source has placed it on its slot by now.
    serve.begin(*gameObject());
}

void NamedDishDrag::update() {
    fc::GameObject* self = gameObject();
    if (!serve.isReturnBack) return;
    serve.isCollide = false;
    if (!serve.atHome(*self)) {
        serve.glideHome(*self, kGlideRate);
        if (!snapQueued_) {
            snapQueued_ = true;
            startRoutine("intial_position_assign");
        }
    }
    if (serve.atHome(*self)) serve.isReturnBack = false;
}

fc::Routine NamedDishDrag::intial_position_assign() {
    co_await fc::Wait::seconds(0.3);
    snapQueued_ = false;
    if (!serve.atHome(*gameObject())) gameObject()->setPosition(serve.initial_position);
}

void NamedDishDrag::onPointerDown() {
    const float s = pressedScale();
    gameObject()->setLocalScale({s, s, s});
}

void NamedDishDrag::onPointerDrag() {
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), dragSortingOrder());
    DragServe::followPointer(*gameObject(), lift());
}

void NamedDishDrag::touching(fc::Collider2D& other) {
    serve.touch(*other.gameObject(), gameObject()->name(), false, openDustbin);
}

void NamedDishDrag::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

void NamedDishDrag::onPointerUp() {
    fc::GameObject* self = gameObject();
    const std::string identity = self->name();
    if (serve.isCustomerCollide && !serve.isCollide) {
        NewSoundController::Static->Play_invalidItemTouch();
        if (veltramor_engine::isVibration) fc::Device::vibrate();
        serve.isCustomerCollide = false;
    }
    // Checked afresh: another dish may have served the entry, or its customer walked off, during the drag.
    DragServe::Drop drop = serve.isCollide ? serve.dropKind(identity, false) : DragServe::Drop::Nothing;
    if (drop == DragServe::Drop::Nothing) {
        serve.isCollide = false;
        setSortingOrder(self, restSortingOrder());
        serve.sendHome(*self);
        return;
    }
    serve.takeOff(*self);
    if (drop == DragServe::Drop::Entry) {
        fc::GameObject* entry = serve.baked.get();
        // The bonus goes to the customer whose entry this is, not to the last one brushed past.
        if (serveOrderEntry(entry)) onServed(*entry);
    } else {
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(binCharge());
        onBinned();
    }
    fc::GameObject::destroy(self);
}
