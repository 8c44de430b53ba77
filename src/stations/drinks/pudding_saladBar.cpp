#include "pudding_saladBar.h"

#include "customers/OrderServing.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(pudding_saladBar)

namespace {
constexpr float kGlideRate = 30;
constexpr float kLift = 1.0f;
constexpr const char* kServeCount = "PuddingsServe_customerCount";
}  // namespace

void pudding_saladBar::describe(fc::Fields& f) {
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
    f.field("puddingType", puddingType);
}

void pudding_saladBar::awake() {
    registerRoutine("disable_sprite", [this] { return disable_sprite(); });
}

void pudding_saladBar::start() {
    serve.begin(*gameObject());
    sortingLayer = sortingOrderOf(gameObject());
    isMouseUp = false;
}

void pudding_saladBar::update() {
    if (serve.returnStep(*gameObject(), kGlideRate) && puddingType == 1) setSpriteShown(gameObject(), false);
}

void pudding_saladBar::onPointerDown() {
    setSpriteShown(gameObject(), true);
    fc::Vec3 s = serve.initial_scale;
    gameObject()->setLocalScale({s.x + 0.2f, s.y + 0.2f, s.z + 0.2f});
}

void pudding_saladBar::onPointerDrag() {
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), 7);
    DragServe::followPointer(*gameObject(), kLift);
}

void pudding_saladBar::onContactEnter(fc::Collider2D& other) {
    if (isMouseUp && other.gameObject()->compareTag("Finish")) {
        isMouseUp = false;
        setSpriteShown(gameObject(), false);
    }
    touching(other);
}

void pudding_saladBar::touching(fc::Collider2D& other) {
    // A candy never gives the wrong-drop feedback that dishes give.
    if (serve.touch(*other.gameObject(), gameObject()->name(), false, openDustbin) == DragServe::Touch::Customer)
        serve.isCustomerCollide = false;
}

void pudding_saladBar::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

fc::Routine pudding_saladBar::disable_sprite() {
    co_await fc::Wait::seconds(0.1);
    setSpriteShown(gameObject(), false);
}

void pudding_saladBar::takePortion() {
    const std::string key = "isCandy" + gameObject()->name().substr(5) + "_count_saladBar";
    fc::Prefs::setInt(key, fc::Prefs::getInt(key) - 1);
}

void pudding_saladBar::onPointerUp() {
    isMouseUp = true;
    fc::GameObject* self = gameObject();
    if (puddingType == 1) startRoutine("disable_sprite");
    setSortingOrder(self, sortingLayer);
    DragServe::Drop drop = serve.isCollide ? serve.dropKind(self->name(), false) : DragServe::Drop::Nothing;
    if (drop == DragServe::Drop::Nothing) {
        serve.isCollide = false;
        serve.sendHome(*self);
        return;
    }
    stopRoutine("disable_sprite");
    serve.takeOff(*self);
    const bool stocked = puddingType == 1 && self->name().rfind("candy", 0) == 0;
    if (drop == DragServe::Drop::Entry) {
        // The bonus goes to the customer whose entry this is.
        if (serveOrderEntry(serve.baked.get()) && stocked) {
            takePortion();
            fc::Prefs::setInt(kServeCount, fc::Prefs::getInt(kServeCount) + 1);
        }
    } else {
        if (stocked) takePortion();
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(5);
    }
    if (puddingType == 1 && fc::Prefs::getInt(kServeCount) >= 50) fc::Prefs::setInt(kServeCount, 0);
    fc::GameObject::destroy(self, 0.1f);
}
