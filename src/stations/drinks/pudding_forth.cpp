#include "pudding_forth.h"

#include "customers/OrderServing.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(pudding_forth)

namespace {
constexpr float kLift = 1.0f;
constexpr float kGlideRate = 30;
constexpr const char* kServeCount = "PuddingsServe_customerCount";
}  // namespace

void pudding_forth::describe(fc::Fields& f) {
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
    f.field("puddingType", puddingType);
}

void pudding_forth::awake() {
    registerRoutine("disable_sprite", [this] { return disable_sprite(); });
}

void pudding_forth::start() {
    serve.begin(*gameObject());
    isMouseUp = false;
    sortingLayer = sortingOrderOf(gameObject());
}

void pudding_forth::update() {
    if (serve.returnStep(*gameObject(), kGlideRate) && puddingType == 1) setSpriteShown(gameObject(), false);
}

void pudding_forth::onPointerDown() {
    setSpriteShown(gameObject(), true);
    gameObject()->setLocalScale(serve.initial_scale + fc::Vec3{0.2f, 0.2f, 0.2f});
}

void pudding_forth::onPointerDrag() {
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), 7);
    DragServe::followPointer(*gameObject(), kLift);
}

void pudding_forth::onContactEnter(fc::Collider2D& other) {
    if (isMouseUp && other.gameObject()->compareTag("Finish")) {
        isMouseUp = false;
        setSpriteShown(gameObject(), false);
    }
    touching(other);
}

void pudding_forth::touching(fc::Collider2D& other) {
    // A candy never gives the wrong-drop feedback that dishes give.
    if (serve.touch(*other.gameObject(), gameObject()->name(), false, openDustbin) == DragServe::Touch::Customer)
        serve.isCustomerCollide = false;
}

void pudding_forth::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

fc::Routine pudding_forth::disable_sprite() {
    co_await fc::Wait::seconds(0.05);
    setSpriteShown(gameObject(), false);
}

void pudding_forth::onPointerUp() {
    isMouseUp = true;
    const bool stocked = puddingType == 1;
    if (stocked) startRoutine("disable_sprite");
    fc::GameObject* self = gameObject();
    setSortingOrder(self, sortingLayer);
    DragServe::Drop drop = serve.isCollide ? serve.dropKind(self->name(), false) : DragServe::Drop::Nothing;
    if (drop == DragServe::Drop::Nothing) {
        serve.isCollide = false;
        serve.sendHome(*self);
        return;
    }
    serve.takeOff(*self);
    const std::string stock = "isC" + self->name().substr(1) + "_count_forth";
    auto takePortion = [&] {
        if (stocked) fc::Prefs::setInt(stock, fc::Prefs::getInt(stock) - 1);
    };
    if (drop == DragServe::Drop::Entry) {
        // The bonus goes to the customer whose entry this is, whoever else the candy brushed past.
        if (serveOrderEntry(serve.baked.get())) {
            takePortion();
            if (stocked) fc::Prefs::setInt(kServeCount, fc::Prefs::getInt(kServeCount) + 1);
        }
    } else {
        takePortion();
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(5);
    }
    if (stocked && fc::Prefs::getInt(kServeCount) >= 50) fc::Prefs::setInt(kServeCount, 0);
    fc::GameObject::destroy(self, 0.1f);
}
