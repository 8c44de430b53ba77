#include "NamedDishDrag.h"

#include "StationObjects.h"
#include "customers/OrderServing.h"
#include "platform/engine/Physics2D.h"

namespace {
constexpr float kLift = 0.7f;
constexpr float kGlideRate = 20;
}  // namespace

void NamedDishDrag::describe(fc::Fields& f) {
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
    f.field("initial_position", serve.initial_position);
    f.field("initial_scale", serve.initial_scale);
}

void NamedDishDrag::awake() {
    registerRoutine("intial_position_assign", [this] { return intial_position_assign(); });
}

void NamedDishDrag::start() {
    // The source has placed the dish on its slot by now.
    serve.begin(*gameObject());
}

void NamedDishDrag::setDishOrder(int order) { setSortingOrder(gameObject(), order); }

void NamedDishDrag::update() {
    if (!serve.isReturnBack) return;
    serve.isCollide = false;
    if (!serve.atHome(*gameObject())) {
        serve.glideHome(*gameObject(), kGlideRate);
        if (!snapQueued_) {
            snapQueued_ = true;
            startRoutine("intial_position_assign");
        }
    }
    if (serve.atHome(*gameObject())) serve.isReturnBack = false;
}

fc::Routine NamedDishDrag::intial_position_assign() {
    co_await fc::Wait::seconds(0.3);
    snapQueued_ = false;
    if (!serve.atHome(*gameObject())) gameObject()->setPosition(serve.initial_position);
}

void NamedDishDrag::onPointerDown() {
    nameFromContents();
    const float s = pressedScale();
    gameObject()->setLocalScale({s, s, s});
}

void NamedDishDrag::onPointerDrag() {
    serve.isReturnBack = false;
    setDishOrder(8);
    DragServe::followPointer(*gameObject(), kLift);
}

void NamedDishDrag::touching(fc::Collider2D& other) {
    serve.touch(*other.gameObject(), gameObject()->name(), false, openDustbin);
}

void NamedDishDrag::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

void NamedDishDrag::onPointerUp() {
    fc::GameObject* self = gameObject();
    serve.wrongDropFeedback();
    DragServe::Drop drop = serve.isCollide ? serve.dropKind(self->name(), false) : DragServe::Drop::Nothing;
    // Over nothing, or over an entry served meanwhile or whose customer walked off: back to the slot.
    if (drop == DragServe::Drop::Nothing) {
        serve.isCollide = false;
        setDishOrder(2);
        serve.sendHome(*self);
        return;
    }
    serve.takeOff(*self);
    if (drop == DragServe::Drop::Entry) {
        // The bonus goes to the customer whose entry this is, whoever else the dish brushed past.
        serveOrderEntry(serve.baked.get());
    } else {
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(binCharge());
    }
    fc::GameObject::destroy(self);
}
