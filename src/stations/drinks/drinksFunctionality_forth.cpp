/*
 * Runs a juice cup from filling to its release. start uses the name, "juice1" or "juice2", to
 * choose the making time, and the counting routine ends in becomeReady, which stops the machine's
 * animation and opens the cup to dragging. Until isDrinkReady is set, pointer events and new
 * contacts are ignored. Unlike the cups in drinks, a ready juice never spoils.
 */
#include "drinksFunctionality_forth.h"

#include "core/NewSoundController.h"
#include "core/veltramor_engine.h"
#include "levels/loadLevels_forth.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(drinksFunctionality_forth)

namespace {
constexpr float kLift = 0.7f;
constexpr float kGlideRate = 20;
}  // namespace

// Maps a making time to an animator speed, shorter times playing faster. A time not listed, such
// as 5, gives 0, and setFillSpeed then leaves the animator's speed as it was.
float drinksFunctionality_forth::fillSpeedFor(int seconds) {
    switch (seconds) {
        case 9:
            return 0.45f;
        case 8:
            return 0.5f;
        case 7:
            return 0.55f;
        case 6:
            return 0.6f;
        case 4:
            return 1.0f;
        default:
            return 0;
    }
}

void drinksFunctionality_forth::describe(fc::Fields& f) {
    f.field("teaFill", teaFill);
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
}

void drinksFunctionality_forth::setFillSpeed(int seconds) {
    const float speed = fillSpeedFor(seconds);
    fc::GameObject* fill = gameObject()->child("filling_anim");
    auto* anim = fill ? fill->getComponent<fc::Animator>() : nullptr;
    if (anim && speed > 0) anim->setFloat("speed", speed);
}

void drinksFunctionality_forth::start() {
    // The machine has named and placed the cup by now.
    if (!veltramor_engine::isSound)
        if (auto* src = getComponent<fc::AudioSource>()) src->stop();
    var_tym = 0;
    isDrinkReady = false;
    serve.begin(*gameObject());
    // Remembered because dragging raises the order to 8; onPointerUp puts this value back.
    sortingLayer = sortingOrderOf(gameObject());
    const std::string& name = gameObject()->name();
    if (name == "juice1") {
        setFillSpeed(fc::Prefs::getInt("teaMakingTime_forth"));
        startRoutine("tea_making_counter", tea_making_counter("teaMakingTime_forth"));
    } else if (name == "juice2") {
        fc::Log::info("teaMakingTime2_forth " + std::to_string(fc::Prefs::getInt("teaMakingTime2_forth")));
        setFillSpeed(fc::Prefs::getInt("teaMakingTime2_forth"));
        startRoutine("tea_making_counter", tea_making_counter("teaMakingTime2_forth"));
    }
    teaGenerator = fc::GameObject::findRef("teaGenerator");
}

// The key is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the wait.
fc::Routine drinksFunctionality_forth::tea_making_counter(std::string key) {
    co_await fc::Wait::seconds(1);
    // The 1 makes up for the wait before the first test. With a making time of 4, ticks at 1, 2
    // and 3 s bring the count to 3 and the tick at 4 s finishes, so the cup takes 4 s if nothing
    // pauses it.
    if (var_tym < fc::Prefs::getInt(key) - 1) {
        if (!loadLevels_forth::isStoreOpenInGamePlay) ++var_tym;
        startRoutine("tea_making_counter", tea_making_counter(key));
        co_return;
    }
    becomeReady();
}

void drinksFunctionality_forth::becomeReady() {
    if (veltramor_engine::isSound)
        if (auto* src = getComponent<fc::AudioSource>()) src->stop();
    isDrinkReady = true;
    NewSoundController::Static->Play_foodReady();
    setSprite(gameObject(), teaFill);
    for (const char* c : {"upper", "upper_2", "filling_anim"}) fc::setActive(gameObject()->child(c), false);
    const std::string& name = gameObject()->name();
    // The machine is matched by the cup's name, not its position; with no match the cup is still
    // ready and only the machine's parts are left alone.
    const char* machineName = name == "juice1" ? "tea_place1" : name == "juice2" ? "tea_place2" : nullptr;
    fc::GameObject* machine = machineName && teaGenerator ? teaGenerator->child(machineName) : nullptr;
    if (!machine) return;
    fc::GameObject* layer = machine->child("moving_layer");
    fc::setActive(layer ? layer->child("handle_on") : nullptr, false);
    fc::setActive(layer ? layer->child("handle_off") : nullptr, true);
    fc::setActive(machine->child("tea_anim"), false);
    if (auto* anim = layer ? layer->getComponent<fc::Animator>() : nullptr) anim->setEnabled(false);
}

void drinksFunctionality_forth::update() {
    serve.returnStep(*gameObject(), kGlideRate);
    if (loadLevels_forth::isLevelComplete)
        if (auto* src = getComponent<fc::AudioSource>()) src->stop();
}

void drinksFunctionality_forth::onPointerDown() {
    // Added to the starting scale, not the current one, so repeated presses do not keep enlarging
    // the cup.
    if (isDrinkReady) gameObject()->setLocalScale(serve.initial_scale + fc::Vec3{0.2f, 0.2f, 0.2f});
}

void drinksFunctionality_forth::onPointerDrag() {
    if (!isDrinkReady) return;
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), 8);
    DragServe::followPointer(*gameObject(), kLift);
}

void drinksFunctionality_forth::touching(fc::Collider2D& other) {
    // Stay contacts arrive here too, so a cup that becomes ready while already touching something
    // still registers it.
    if (isDrinkReady) serve.touch(*other.gameObject(), gameObject()->name(), false, openDustbin);
}

void drinksFunctionality_forth::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

void drinksFunctionality_forth::onPointerUp() {
    if (!isDrinkReady) return;
    fc::GameObject* self = gameObject();
    setSortingOrder(self, sortingLayer);
    serve.releaseNamed(*self, closeDustbin, 5);
    // releaseNamed reports through this flag: a cup sent home stays ready for another try, any
    // other is used up and removed.
    if (serve.isReturnBack) return;
    isDrinkReady = false;
    fc::GameObject::destroy(self, 0.2f);
}
