/*
 * Bakes, burns and empties the pizza oven. pizzaBase_forth calls startPizzaMaking; from there
 * startMakingPizza hands over to startBurningPizza, and a tap either lays out pizzas or throws the
 * burnt base away. One counter, var_, serves both stages, so it is set to 0 at each change. The
 * oven's tag stays filled until the base is gone, which keeps a second one out.
 */
#include "pizzaBase_generator_forth.h"

#include "core/NewSoundController.h"
#include "levels/loadLevels_forth.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"

FC_REGISTER_COMPONENT(pizzaBase_generator_forth)

namespace {
// With enable false the Animator stays on or off as it was. An object that is null or has no
// Animator is skipped.
void playOn(fc::GameObject* o, const char* state, bool enable = true) {
    auto* anim = o ? o->getComponent<fc::Animator>() : nullptr;
    if (!anim) return;
    if (enable) anim->setEnabled(true);
    anim->play(state);
}
}  // namespace

// A k outside 1 to 3 gives a spare ref, emptied on each such call, so callers need no range check;
// place does the same.
fc::Ref<fc::GameObject>& pizzaBase_generator_forth::pizza(int k) {
    static fc::Ref<fc::GameObject> none;
    fc::Ref<fc::GameObject>* p[] = {&pizza1, &pizza2, &pizza3};
    if (k < 1 || k > 3) return none = {};
    return *p[k - 1];
}

fc::Ref<fc::GameObject>& pizzaBase_generator_forth::place(int k) {
    static fc::Ref<fc::GameObject> none;
    fc::Ref<fc::GameObject>* p[] = {&place1, &place2, &place3};
    if (k < 1 || k > 3) return none = {};
    return *p[k - 1];
}

void pizzaBase_generator_forth::describe(fc::Fields& f) {
    f.field("pizza_P", pizza_P);
    f.field("readyPizza", readyPizza);
    f.field("makingPizza", makingPizza);
    f.field("burntPizza", burntPizza);
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
}

void pizzaBase_generator_forth::awake() {
    registerRoutine("startMakingPizza", [this] { return startMakingPizza(); });
    registerRoutine("startBurningPizza", [this] { return startBurningPizza(); });
    registerRoutine("throwInDustbin", [this] { return throwInDustbin(); });
    for (int k = 1; k <= 3; ++k)
        if (fc::GameObject* p = fc::GameObject::findAny("pizzaPlaces/place" + std::to_string(k))) place(k) = p->ref();
}

// Looked up by name each time, so it is null once the base has been renamed or was never put in.
fc::GameObject* pizzaBase_generator_forth::rawBase() const { return gameObject()->child("rawPizza_base"); }

void pizzaBase_generator_forth::discardRawBase() {
    // Renamed at once: the next base may go in before this one is gone.
    if (fc::GameObject* raw = rawBase()) {
        raw->setName("rawPizza_base_out");
        fc::GameObject::destroy(raw);
    }
}

void pizzaBase_generator_forth::startPizzaMaking() {
    var_ = 0;
    isReady = false;
    isBurnt = false;
    startRoutine("startMakingPizza");
}

// With a making time of 5, four ticks bring var_ to 4 and the fifth finds 4 >= 5 - 1, so the base
// is ready after 5 seconds. Ticks while the store is open are not counted.
fc::Routine pizzaBase_generator_forth::startMakingPizza() {
    co_await fc::Wait::seconds(1);
    // Ready after T ticks, one sooner than the pots and stoves.
    if (var_ >= fc::Prefs::getInt("pizzaMakingTime_forth") - 1) {
        setSprite(rawBase(), readyPizza);
        var_ = 0;
        isReady = true;
        NewSoundController::Static->Play_foodReady();
        stopRoutine("startMakingPizza");
        startRoutine("startBurningPizza");
        co_return;
    }
    if (!loadLevels_forth::isStoreOpenInGamePlay) ++var_;
    startRoutine("startMakingPizza");
}

// With a burning time of 5 the base burns at the sixth tick, unless a tap sets var_ back to 0 in
// between.
fc::Routine pizzaBase_generator_forth::startBurningPizza() {
    co_await fc::Wait::seconds(1);
    if (var_ < fc::Prefs::getInt("pizzaBurningTime_forth")) {
        if (!loadLevels_forth::isStoreOpenInGamePlay) ++var_;
        startRoutine("startBurningPizza");
        co_return;
    }
    setSprite(rawBase(), burntPizza);
    var_ = 0;
    isReady = false;
    isBurnt = true;
    stopRoutine("startMakingPizza");
    stopRoutine("startBurningPizza");
}

void pizzaBase_generator_forth::onPointerDown() {
    // A base still baking has neither flag set, so a tap on it does nothing.
    if (isReady && !isBurnt) {
        generatePizza();
    } else if (!isReady && isBurnt) {
        fc::setActive(gameObject()->child("glass_on"), false);
        playOn(gameObject()->child("glass_off"), "glass_off_scale");
        // Both flags go down at once, so further taps during the throw-out are ignored. The tag is
        // left filled until throwInDustbin has finished with the base.
        isReady = isBurnt = false;
        stopRoutine("startMakingPizza");
        stopRoutine("startBurningPizza");
        startRoutine("throwInDustbin");
    }
}

void pizzaBase_generator_forth::generatePizza() {
    // Every tap on a ready base restarts its burning count, whether a pizza comes out or not.
    var_ = 0;
    // The tags are put right first, since the choice below goes by them.
    for (int k = 1; k <= 3; ++k) StationSlots::repair(place(k).get(), pizza(k));
    const int bought = fc::Prefs::getInt("pizza_count_forth");
    bool anyFree = false;
    for (int k = 1; k <= 3 && k <= bought; ++k) anyFree = anyFree || (place(k) && place(k)->compareTag(kEmptyTag));
    // With no free place the base stays in the oven, still ready, and burning goes on from 0.
    if (!anyFree) return;
    // There is no stop at the first hit: one base fills every free bought place. With two bought
    // and place 1 taken, only place 2 gets a pizza, even if place 3 is free.
    for (int k = 1; k <= 3; ++k) {
        fc::GameObject* p = place(k).get();
        if (!p || !p->compareTag(kEmptyTag) || bought < k) continue;
        p->setTag(kFilledTag);
        fc::GameObject* made = fc::Resources::instantiate(pizza_P, gameObject());
        made->setPosition(p->position());
        setSortingOrder(made, sortingOrderOf(p));
        made->setLocalScale(p->localScale());
        made->setName("pizzaBase");
        pizza(k) = made->ref();
    }
    isReady = isBurnt = false;
    // The oven takes a new base from here on; the old one loses its name in the same call, so
    // rawBase cannot confuse the two.
    gameObject()->setTag(kEmptyTag);
    stopRoutine("startMakingPizza");
    stopRoutine("startBurningPizza");
    discardRawBase();
    fc::setActive(gameObject()->child("glass_on"), false);
}

// The oven is blocked for 0.3 + 0.15 + 0.2 = 0.65 s after the tap, and only then gets its empty
// tag; the bin closes 0.04 s later.
fc::Routine pizzaBase_generator_forth::throwInDustbin() {
    co_await fc::Wait::seconds(0.3);
    playOn(rawBase(), "pizzaDustbin", false);
    co_await fc::Wait::seconds(0.15);
    fc::GameObject* glass = gameObject()->child("glass_off");
    playOn(glass, "glassUp", false);
    co_await fc::Wait::seconds(0.2);
    // Switched off before the scale is put back to full size. The next throw-out turns it on again
    // through playOn.
    if (auto* anim = glass ? glass->getComponent<fc::Animator>() : nullptr) anim->setEnabled(false);
    if (glass) glass->setLocalScale({1, 1, 1});
    gameObject()->setTag(kEmptyTag);
    discardRawBase();
    fc::Ref<fc::GameObject> bin = fc::GameObject::findRef("dustBin");
    setSprite(bin.get(), openDustbin);
    co_await fc::Wait::seconds(0.04);
    setSprite(bin.get(), closeDustbin);
}
