/*
 * Lets a topping be dragged into the free topping slot of a plate and glides it home when the
 * release finds no target. Contacts record a candidate in baked and isCollide; onPointerUp checks
 * it again, then either uses the topping up or sets isReturnBack, which update() works off frame
 * by frame. start() must have stored the home position, scale and sorting order, since every
 * return relies on them.
 */
#include "topping_function_forth.h"

#include <algorithm>

#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "stations/DragServe.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(topping_function_forth)

namespace {
constexpr float kLift = 0.3f;
constexpr float kGlideRate = 30;
}  // namespace

void topping_function_forth::describe(fc::Fields& f) {
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
    f.field("puddingType", puddingType);
}

void topping_function_forth::awake() {
    registerRoutine("disable_sprite", [this] { return disable_sprite(); });
}

void topping_function_forth::start() {
    // Its source has placed it by now.
    isMouseUp = false;
    isCustomerCollide = false;
    initial_position = gameObject()->position();
    initial_scale = gameObject()->localScale();
    sortingLayer = sortingOrderOf(gameObject());
}

void topping_function_forth::onPointerDown() {
    isMouseUp = true;
    setSpriteShown(gameObject(), true);
    // Grown from the stored scale, not the current one, so repeated presses do not add up: 1
    // becomes 1.2 each time.
    gameObject()->setLocalScale(initial_scale + fc::Vec3{0.2f, 0.2f, 0.2f});
}

void topping_function_forth::onPointerDrag() {
    isMouseUp = false;
    // Cancels a glide still under way, which would otherwise pull the topping away from the
    // pointer.
    isReturnBack = false;
    setSortingOrder(gameObject(), 7);
    DragServe::followPointer(*gameObject(), kLift);
}

void topping_function_forth::onContactEnter(fc::Collider2D& other) {
    if (isMouseUp && other.gameObject()->compareTag("Finish")) {
        isMouseUp = false;
        setSpriteShown(gameObject(), false);
    }
    touching(other);
}

void topping_function_forth::touching(fc::Collider2D& other) {
    fc::GameObject* o = other.gameObject();
    // isMouseUp is true between the press and the first drag step, and again after release. Only
    // then can the dustbin become the target.
    if (isMouseUp) {
        if (!o->compareTag(kDustbinTag)) return;
        setSprite(o, openDustbin);
        baked = o->ref();
        isCollide = true;
        return;
    }
    // Dragged, only a plate with a free topping slot takes it.
    if (o->compareTag("plate_forth") && o->childCount() > 1 && o->childAt(1)->compareTag(kEmptyTag)) {
        baked = o->childAt(1)->ref();
        isCollide = true;
    }
}

void topping_function_forth::onContactExit(fc::Collider2D& other) {
    // Leaving one collider drops the target even if another is still touched; onContactStay then
    // finds that one again.
    isCollide = false;
    if (other.gameObject()->compareTag(kDustbinTag)) setSprite(other.gameObject(), closeDustbin);
}

fc::Routine topping_function_forth::disable_sprite() {
    co_await fc::Wait::seconds(0.05);
    setSpriteShown(gameObject(), false);
}

void topping_function_forth::onPointerUp() {
    fc::GameObject* self = gameObject();
    isMouseUp = true;
    if (puddingType == 1) startRoutine("disable_sprite");
    setSortingOrder(self, sortingLayer);
    fc::GameObject* target = isCollide ? baked.get() : nullptr;
    // The slot may have been filled by another topping since it was found.
    if (target && !target->compareTag(kDustbinTag) && !target->compareTag(kEmptyTag)) target = nullptr;
    if (!target) {
        isCollide = false;
        isReturnBack = true;
        self->setLocalScale(initial_scale);
        return;
    }
    isCollide = false;
    isReturnBack = false;
    // Hidden at once, because the destroy below is delayed by 0.1 seconds.
    self->setActive(false);
    if (target->compareTag(kDustbinTag)) {
        setSprite(target, closeDustbin);
        chargeDustbin(5);
    } else {
        // The filled tag turns other toppings away. The name and active state set here are what
        // plateFunctionality_forth reads when pressed, giving a dish such as "food2+topping3".
        target->setTag(kFilledTag);
        setSprite(target, spriteName(self));
        target->setName(self->name());
        target->setActive(true);
    }
    fc::GameObject::destroy(self, 0.1f);
}

void topping_function_forth::update() {
    if (!isReturnBack) return;
    isCollide = false;
    fc::GameObject* self = gameObject();
    fc::Vec3 at = self->position();
    if (at != initial_position) {
        // At 60 frames a second this is 30 / 60 = 0.5, half the remaining way per frame. The upper
        // clamp keeps a long frame from overshooting home.
        const float t = std::clamp(kGlideRate * fc::Time::deltaTime(), 0.0f, 1.0f);
        at = fc::Vec3::lerp(at, initial_position, t);
        // Close enough is home: the remaining fraction can round to no step at all.
        if (fc::Vec3::distance(at, initial_position) <= kSnapDistance) at = initial_position;
        self->setPosition(at);
    }
    // The exact comparison can succeed because the snap assigns initial_position itself.
    if (self->position() == initial_position) arrivedHome();
}

void topping_function_forth::arrivedHome() {
    isReturnBack = false;
    if (puddingType == 1) setSpriteShown(gameObject(), false);
}
