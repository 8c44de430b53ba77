/*
 * Runs a salad-bar cup from filling to its final drop. start() reads the object's name and starts
 * the matching counter, plus a blinking machine light for tea and hot tea. The counter adds
 * seconds to var_tym, then restores the machine, shows the filled picture and sets isDrinkReady.
 * The pointer methods ignore the cup until that flag is set. Contacts keep DragServe informed of
 * what lies under the cup, and the release acts on that: the cup either goes home or is destroyed.
 */
#include "drinksFunctionality_saladBar.h"

#include "core/NewSoundController.h"
#include "core/veltramor_engine.h"
#include "levels/loadLevels_saladBar.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(drinksFunctionality_saladBar)

namespace {
constexpr float kGlideRate = 20;
constexpr float kLift = 0.7f;

// A null object or one without an Animator is skipped, so callers can pass the result of child()
// unchecked.
void setAnimBool(fc::GameObject* o, const char* name, bool v) {
    if (auto* a = o ? o->getComponent<fc::Animator>() : nullptr) a->setBool(name, v);
}
}  // namespace

void drinksFunctionality_saladBar::describe(fc::Fields& f) {
    f.field("teaFill", teaFill);
    f.field("coffeeFill", coffeeFill);
    f.field("beerFill", beerFill);
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
    f.field("ScaleAdjustment", ScaleAdjustment);
}

// The counters and scale_inOut are started by name, so they are registered here, before start()
// asks for them. blink() takes a light as argument, so start() passes it as a ready routine under
// a name of its own instead.
void drinksFunctionality_saladBar::awake() {
    registerRoutine("tea_making_counter", [this] { return tea_making_counter(); });
    registerRoutine("hotTea_making_counter", [this] { return hotTea_making_counter(); });
    registerRoutine("beer_making_counter", [this] { return beer_making_counter(); });
    registerRoutine("scale_inOut", [this] { return scale_inOut(); });
}

// Gives null when the generator is not found, so callers test the result or pass it to a helper
// that accepts null.
fc::GameObject* drinksFunctionality_saladBar::machine(const char* generator, const std::string& path) const {
    fc::GameObject* g = fc::GameObject::findAny(generator);
    return g ? g->child(path) : nullptr;
}

void drinksFunctionality_saladBar::stopSound() {
    if (auto* a = gameObject()->getComponent<fc::AudioSource>()) a->stop();
}

void drinksFunctionality_saladBar::start() {
    // The machine has named and placed the cup by now.
    if (!veltramor_engine::isSound) stopSound();
    var_tym = 0;
    isDrinkReady = false;
    serve.begin(*gameObject());
    // The resting order is kept because a drag raises it to 8 and the release must put it back.
    sortingLayer = sortingOrderOf(gameObject());
    const std::string& name = gameObject()->name();
    // The search is case-sensitive: "hotTea" has a capital T, does not contain "tea", and so
    // reaches its own branch below.
    if (name.find("tea") != std::string::npos) {
        startRoutine("tea_making_counter");
        // A tea cup's number picks both its light routine and its place, and any tea name other
        // than "tea1" or "tea2" falls to the third. "tea2" runs "light_anim2" on the red light
        // under "tea_place2/teaM".
        const char* routine = name == "tea1" ? "light_anim" : name == "tea2" ? "light_anim2" : "light_anim3";
        const char* place = name == "tea1" ? "tea_place1/teaM" : name == "tea2" ? "tea_place2/teaM" : "tea_place3/teaM";
        fc::GameObject* teaM = machine("teaGenerator", place);
        startRoutine(routine,
                     blink(teaM ? teaM->child("red_light") ? teaM->child("red_light")->ref() : fc::Ref<fc::GameObject>{}
                                : fc::Ref<fc::GameObject>{}));
    } else if (name == "hotTea") {
        startRoutine("hotTea_making_counter");
        fc::setActive(machine("hotTeaGenerator", "hotTea_place/greenOff"), true);
        fc::GameObject* redOff = machine("hotTeaGenerator", "hotTea_place/redOff");
        startRoutine("setHotTeaOnOff", blink(redOff ? redOff->ref() : fc::Ref<fc::GameObject>{}));
    } else if (name == "beer") {
        startRoutine("beer_making_counter");
    }
}

// Time spent with the in-game store open does not count towards the drink. The counters keep
// waking each second but var_tym stands still, so three ticks with the store open make the drink
// three seconds later.
void drinksFunctionality_saladBar::countOn() {
    if (!loadLevels_saladBar::isStoreOpenInGamePlay) ++var_tym;
}

// The limit is tested before the second is counted, so a making time of 9 ends on the tenth
// wake-up: nine passes bring var_tym from 0 to 9 and the tenth leaves the loop. The preference is
// read again on each pass, so a changed time also applies to a cup already filling.
fc::Routine drinksFunctionality_saladBar::tea_making_counter() {
    while (true) {
        co_await fc::Wait::seconds(1);
        if (var_tym >= fc::Prefs::getInt("teaMakingTime_saladBar", 9)) break;
        countOn();
    }
    if (veltramor_engine::isSound) stopSound();
    // No wait follows from here to the end, so no pointer event can meet a ready cup that still
    // has its numbered name.
    isDrinkReady = true;
    const std::string& name = gameObject()->name();
    // The place has to be worked out while the name still has its number, since the last step
    // removes it.
    const char* place = name == "tea1" ? "tea_place1" : name == "tea2" ? "tea_place2" : "tea_place3";
    if (fc::GameObject* m = machine("teaGenerator", place)) {
        fc::setActive(m->child("tea_anim"), false);
        setAnimBool(m->child("teaM/handle"), "down", true);
        fc::setActive(m->child("teaM/red_light"), false);
        fc::setActive(m->child("teaM/green_light"), true);
    }
    NewSoundController::Static->Play_foodReady();
    setSprite(gameObject(), teaFill);
    fc::setActive(gameObject()->child("upper"), false);
    fc::setActive(gameObject()->child("filling_anim"), false);
    // Contacts and the release match orders by the object's name. Dropping the number lets "tea1",
    // "tea2" and "tea3" all serve an order for "tea".
    gameObject()->setName("tea");
}

// Readiness is tested once per cycle of 0.8 seconds, so a light can blink once more after the
// drink is done. Each cycle ends with the light off, and that is how the routine leaves it.
fc::Routine drinksFunctionality_saladBar::blink(fc::Ref<fc::GameObject> light) {
    while (!isDrinkReady) {
        co_await fc::Wait::seconds(0.4);
        fc::setActive(light, true);
        co_await fc::Wait::seconds(0.4);
        fc::setActive(light, false);
    }
}

fc::Routine drinksFunctionality_saladBar::hotTea_making_counter() {
    while (true) {
        co_await fc::Wait::seconds(1);
        if (var_tym >= fc::Prefs::getInt("hotTeaMakingTime_saladBar", 9) - 2) break;
        countOn();
    }
    if (veltramor_engine::isSound) stopSound();
    fc::GameObject* place = machine("hotTeaGenerator", "hotTea_place");
    // The pour spans two waits, during which the machine may go away. The Ref is asked again after
    // each wait instead of keeping the raw pointer.
    fc::Ref<fc::GameObject> placeRef = place ? place->ref() : fc::Ref<fc::GameObject>{};
    if (place) {
        // The stream is hidden while the kettle starts to tilt and shown 0.3 seconds later, so the
        // pour begins with a fresh activation.
        fc::setActive(place->child("coffeeFalling"), false);
        showAgain(place->child("kettle"));
        if (fc::GameObject* upper = place->child("kettle/upper"))
            if (auto* a = upper->getComponent<fc::Animator>()) a->setEnabled(false);
        fc::setActive(place->child("kettle/smoke"), false);
        if (fc::GameObject* kettle = place->child("kettle"))
            if (auto* a = kettle->getComponent<fc::Animator>()) {
                a->setEnabled(true);
                a->setBool("up", true);
            }
        fc::setActive(place->child("greenOff"), false);
        fc::setActive(place->child("redOff"), true);
    }
    co_await fc::Wait::seconds(0.3);
    if (fc::GameObject* p = placeRef.get()) fc::setActive(p->child("coffeeFalling"), true);
    co_await fc::Wait::seconds(1.8);
    if (fc::GameObject* p = placeRef.get()) {
        fc::setActive(p->child("coffeeFalling"), false);
        setAnimBool(p->child("kettle"), "up", false);
    }
    NewSoundController::Static->Play_foodReady();
    setSprite(gameObject(), coffeeFill);
    // Set only after the pour, so the cup cannot be dragged away from under the kettle.
    isDrinkReady = true;
}

// With a time of 8 the loop ends on the ninth wake-up, and the extra half second makes the cup
// ready after about 9.5 seconds.
fc::Routine drinksFunctionality_saladBar::beer_making_counter() {
    while (true) {
        co_await fc::Wait::seconds(1);
        if (var_tym == fc::Prefs::getInt("coldrinkTime_saladBar", 8)) break;
        countOn();
    }
    co_await fc::Wait::seconds(0.5);
    if (veltramor_engine::isSound) stopSound();
    fc::setActive(machine("beerGenerator", "beer_place1/beer_anim"), false);
    NewSoundController::Static->Play_foodReady();
    setSprite(gameObject(), beerFill);
    isDrinkReady = true;
}

void drinksFunctionality_saladBar::update() {
    serve.returnStep(*gameObject(), kGlideRate);
    if (loadLevels_saladBar::isLevelComplete) stopSound();
}

void drinksFunctionality_saladBar::onPointerDown() {
    if (isDrinkReady && !removing_) startRoutine("scale_inOut");
}

// The wait keeps a short tap from resizing the cup: a release within 0.3 seconds stops this
// routine before it sets the scale.
fc::Routine drinksFunctionality_saladBar::scale_inOut() {
    co_await fc::Wait::seconds(0.3);
    const float s = ScaleAdjustment ? 1.5f : 3.0f;
    gameObject()->setLocalScale({s, s, s});
}

void drinksFunctionality_saladBar::onPointerDrag() {
    if (!isDrinkReady || removing_) return;
    // Cleared on each drag step, because onPointerUp() reads the flag after the release to learn
    // whether the cup is going home.
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), 8);
    DragServe::followPointer(*gameObject(), kLift);
}

void drinksFunctionality_saladBar::touching(fc::Collider2D& other) {
    serve.touch(*other.gameObject(), gameObject()->name(), false, openDustbin);
}

void drinksFunctionality_saladBar::onContactExit(fc::Collider2D& other) {
    serve.leave(*other.gameObject(), closeDustbin);
}

void drinksFunctionality_saladBar::onPointerUp() {
    // Stopped ahead of the ready test, so a pending resize cannot fire once the finger is up,
    // whatever state the cup is in.
    stopRoutine("scale_inOut");
    if (!isDrinkReady || removing_) return;
    fc::GameObject* self = gameObject();
    setSortingOrder(self, sortingLayer);
    serve.releaseNamed(*self, closeDustbin, 5);
    if (serve.isReturnBack) return;
    // The object lives on for 0.2 seconds after destroy(). Both flags shut out presses and drags
    // in that time, so one cup cannot be dropped twice.
    removing_ = true;
    isDrinkReady = false;
    fc::GameObject::destroy(self, 0.2f);
}
