/*
 * Alternates between frying a batch and handing it out. A tap while isReady is false looks for
 * room and starts the frying and blinking routines; once var reaches the fry time isReady turns
 * true, and the next tap fills the free places and clears it. A place is known both by its
 * marker's tag and by the ref to its portion, and repair brings the two in line before either kind
 * of tap uses them.
 */
#include "frenchFries_generator_saladBar.h"

#include "levels/loadLevels_saladBar.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"

FC_REGISTER_COMPONENT(frenchFries_generator_saladBar)

void frenchFries_generator_saladBar::describe(fc::Fields& f) {
    f.field("frenchfry_P", frenchfry_P);
    f.field("readyFry", readyFry);
    f.field("makingFry", makingFry);
}

// Any number other than 1 or 2 gives the third place, so callers must keep to 1 to 3.
fc::Ref<fc::GameObject>& frenchFries_generator_saladBar::place(int k) {
    return k == 1 ? place1 : k == 2 ? place2 : place3;
}
fc::Ref<fc::GameObject>& frenchFries_generator_saladBar::fry(int k) { return k == 1 ? fry1 : k == 2 ? fry2 : fry3; }

void frenchFries_generator_saladBar::awake() {
    registerRoutine("startMakingFries", [this] { return startMakingFries(); });
    registerRoutine("fryLights", [this] { return fryLights(); });
    isReady = false;
    var = 0;
    for (int k = 1; k <= 3; ++k) {
        fc::GameObject* p = fc::GameObject::findAny("frenchFriesPlaces/place" + std::to_string(k));
        place(k) = p ? p->ref() : fc::Ref<fc::GameObject>{};
    }
}

void frenchFries_generator_saladBar::onPointerDown() {
    if (isReady)
        generateFries();
    else
        chkEmptyPlaces();
}

// Has to run before tags are read: when a portion goes, its marker keeps the filled tag until this
// call.
void frenchFries_generator_saladBar::repair() {
    for (int k = 1; k <= 3; ++k) StationSlots::repair(place(k).get(), fry(k));
}

void frenchFries_generator_saladBar::chkEmptyPlaces() {
    repair();
    const int bought = fc::Prefs::getInt("frenchFryCount_saladBar");
    if (bought < 1 || bought > 3) return;
    bool room = false;
    // Only bought places count. With 2 bought, a portion on place 1 and none on place 2, there is
    // room; place 3 is not looked at.
    for (int k = 1; k <= bought; ++k) room = room || !fry(k);
    if (!room) return;
    isReady = false;
    fc::setActive(gameObject()->child("fryanim"), true);
    startRoutine("startMakingFries");
    startRoutine("fryLights");
}

fc::Routine frenchFries_generator_saladBar::startMakingFries() {
    // While isStoreOpenInGamePlay is set the ticks go on without counting, so frying pauses and
    // keeps its progress.
    while (true) {
        co_await fc::Wait::seconds(1);
        // Tested before the count is raised. With a time of 8 and a single tap, seconds 1 to 8
        // bring var to 8 and the tick at second 9 ends the batch.
        if (var >= fc::Prefs::getInt("frenchFryTime_saladBar", 8)) break;
        // Every running tick adds to the one count, so taps during a batch hurry it along.
        if (!loadLevels_saladBar::isStoreOpenInGamePlay) ++var;
    }
    fc::setActive(gameObject()->child("fryanim"), false);
    setSprite(gameObject()->child("frySausages"), readyFry);
    var = 0;
    isReady = true;
    // Stopped before the red light is put out, since a blink still in progress would switch it on
    // again.
    stopRoutine("fryLights");
    fc::setActive(gameObject()->child("redLight"), false);
    fc::setActive(gameObject()->child("greenLight"), true);
    stopRoutine("startMakingFries");
}

fc::Routine frenchFries_generator_saladBar::fryLights() {
    // One blink lasts 0.4 seconds: red goes off after the first wait and on after the second.
    // isReady is read only between blinks.
    while (!isReady) {
        co_await fc::Wait::seconds(0.2);
        fc::setActive(gameObject()->child("redLight"), false);
        co_await fc::Wait::seconds(0.2);
        fc::setActive(gameObject()->child("redLight"), true);
    }
    stopRoutine("fryLights");
}

void frenchFries_generator_saladBar::generateFries() {
    var = 0;
    repair();
    const int bought = fc::Prefs::getInt("frenchFryCount_saladBar");
    for (int k = 1; k <= 3; ++k) {
        fc::GameObject* p = place(k).get();
        // One batch fills every place that passes. With 2 bought and place 1 taken, only place 2
        // gets a portion.
        if (!p || !p->compareTag(kEmptyTag) || bought < k) continue;
        p->setTag(kFilledTag);
        fc::GameObject* portion = fc::Resources::instantiate(frenchfry_P, p->position());
        portion->setLocalScale(p->localScale());
        setSortingOrder(portion, sortingOrderOf(p));
        portion->setName("frenchFry");
        portion->setParent(gameObject(), true);
        // This ref is how repair later notices that the portion is gone.
        fry(k) = portion->ref();
    }
    isReady = false;
    setSprite(gameObject()->child("frySausages"), makingFry);
}
