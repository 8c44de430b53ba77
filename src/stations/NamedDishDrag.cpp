/*
 * Turns pointer and contact events into calls on a DragServe. Contacts keep the target current, a
 * release hands the decision to releaseNamed(), and the virtual hooks let a restaurant add its own
 * part. A dish sent home is moved by update() frame by frame, with a delayed routine to finish the
 * glide.
 */
#include "NamedDishDrag.h"

#include "StationObjects.h"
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
        // Lets one snap wait at a time; without it each frame of the glide would start another
        // routine.
        if (!snapQueued_) {
            snapQueued_ = true;
            startRoutine("intial_position_assign");
        }
    }
    if (serve.atHome(*self)) serve.isReturnBack = false;
}

// The glide covers a share of the remaining way and so only creeps up on home. At 0.02 s a frame,
// 15 frames leave 0.6^15, about 0.05% of the distance, which this jump closes; the next update()
// then clears isReturnBack.
fc::Routine NamedDishDrag::intial_position_assign() {
    co_await fc::Wait::seconds(0.3);
    snapQueued_ = false;
    if (!serve.atHome(*gameObject())) gameObject()->setPosition(serve.initial_position);
}

void NamedDishDrag::setDishOrder(int order) { setSortingOrder(gameObject(), order); }

void NamedDishDrag::onPointerDown() {
    beforePress();
    const float s = pressedScale();
    gameObject()->setLocalScale({s, s, s});
}

void NamedDishDrag::onPointerDrag() {
    // Grabbing the dish in mid-glide cancels the return, or update() would keep pulling it away
    // from the pointer.
    serve.isReturnBack = false;
    setDishOrder(dragSortingOrder());
    DragServe::followPointer(*gameObject(), lift());
}

void NamedDishDrag::touching(fc::Collider2D& other) {
    serve.touch(*other.gameObject(), gameObject()->name(), false, openDustbin);
}

void NamedDishDrag::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

void NamedDishDrag::onPointerUp() {
    fc::GameObject* self = gameObject();
    const DragServe::Drop drop = serve.releaseNamed(*self, closeDustbin, binCharge());
    // isReturnBack decides here and not the drop: a refused serve also gives Nothing, yet that
    // dish is destroyed, with neither hook called.
    if (serve.isReturnBack) {
        setDishOrder(restSortingOrder());
        return;
    }
    if (drop == DragServe::Drop::Entry) onServed(*serve.baked.get());
    if (drop == DragServe::Drop::Dustbin) onBinned();
    fc::GameObject::destroy(self);
}
