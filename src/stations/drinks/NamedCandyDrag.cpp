/*
 * Carries a candy from press to release and settles what the drop means. Contacts are passed to
 * the shared `serve` state, onPointerUp() asks it for the result, and update() steps the candy
 * home when it was not used. The sprite follows along: a press shows it, and a type 1 candy is
 * hidden again on its return or by a delayed routine.
 */
#include "NamedCandyDrag.h"

#include "platform/engine/Physics2D.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

namespace {
constexpr float kGlideRate = 30;
constexpr float kLift = 1.0f;
constexpr const char* kServeCount = "PuddingsServe_customerCount";
}  // namespace

void NamedCandyDrag::describe(fc::Fields& f) {
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
    f.field("puddingType", puddingType);
}

void NamedCandyDrag::awake() {
    registerRoutine("disable_sprite", [this] { return disable_sprite(); });
}

void NamedCandyDrag::start() {
    serve.begin(*gameObject());
    sortingLayer = sortingOrderOf(gameObject());
    isMouseUp = false;
}

void NamedCandyDrag::update() {
    if (serve.returnStep(*gameObject(), kGlideRate) && puddingType == 1) setSpriteShown(gameObject(), false);
}

void NamedCandyDrag::onPointerDown() {
    setSpriteShown(gameObject(), true);
    gameObject()->setLocalScale(serve.initial_scale + fc::Vec3{0.2f, 0.2f, 0.2f});
}

void NamedCandyDrag::onPointerDrag() {
    // onPointerUp() reads this flag to tell a candy on its way home from one that is used up, so a
    // drag clears it.
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), 7);
    DragServe::followPointer(*gameObject(), kLift);
}

void NamedCandyDrag::onContactEnter(fc::Collider2D& other) {
    if (isMouseUp && other.gameObject()->compareTag("Finish")) {
        isMouseUp = false;
        setSpriteShown(gameObject(), false);
    }
    touching(other);
}

void NamedCandyDrag::touching(fc::Collider2D& other) {
    // A candy never gives the wrong-drop feedback that dishes give.
    if (serve.touch(*other.gameObject(), gameObject()->name(), false, openDustbin) == DragServe::Touch::Customer)
        serve.isCustomerCollide = false;
}

void NamedCandyDrag::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

fc::Routine NamedCandyDrag::disable_sprite() {
    co_await fc::Wait::seconds(hideDelay());
    setSpriteShown(gameObject(), false);
}

void NamedCandyDrag::takePortion() {
    const std::string key = stockKey(gameObject()->name());
    fc::Prefs::setInt(key, fc::Prefs::getInt(key) - 1);
}

void NamedCandyDrag::onPointerUp() {
    isMouseUp = true;
    fc::GameObject* self = gameObject();
    // Started before the drop is settled: a candy going home leaves the routine running through
    // the early return below, while a used one stops it before being destroyed.
    if (puddingType == 1) startRoutine("disable_sprite");
    setSortingOrder(self, sortingLayer);
    // A candy gives no wrong-drop feedback: its touches never count as a customer touched.
    const DragServe::Drop drop = serve.releaseNamed(*self, closeDustbin, 5);
    if (serve.isReturnBack) return;
    stopRoutine("disable_sprite");
    const bool stocked = puddingType == 1 && self->name().rfind("candy", 0) == 0;
    // Any result but Nothing costs a portion; only Entry also raises the serve count.
    if (stocked && drop != DragServe::Drop::Nothing) takePortion();
    if (stocked && drop == DragServe::Drop::Entry) fc::Prefs::setInt(kServeCount, fc::Prefs::getInt(kServeCount) + 1);
    // The count wraps at 50: a serve that finds 49 stores 50, and this line sets it back to 0 in
    // the same release.
    if (puddingType == 1 && fc::Prefs::getInt(kServeCount) >= 50) fc::Prefs::setInt(kServeCount, 0);
    fc::GameObject::destroy(self, 0.1f);
}
