/*
 * Runs one food from boiling to ready to burnt, and takes it out of the pot when tapped. Two
 * routines count seconds by restarting themselves, and the flags isReady and isBurn decide what a
 * tap does: move to a plate, go to the dustbin, or nothing while still raw. Leaving the pot also
 * turns its animations down through mainFoodtaping_forth.
 */
#include "mainfood_making_forth.h"

#include "generate_Plates_forth.h"
#include "levels/loadLevels_forth.h"
#include "mainFoodtaping_forth.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(mainfood_making_forth)

void mainfood_making_forth::describe(fc::Fields& f) {
    f.field("burnImg", burnImg);
    f.field("readyImg", readyImg);
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
}

void mainfood_making_forth::awake() {
    registerRoutine("startFoodMaking", [this] { return startFoodMaking(); });
    registerRoutine("startBreadBurning", [this] { return startBreadBurning(); });
    registerRoutine("throwInDustbin", [this] { return throwInDustbin(); });
    boilingPot = fc::GameObject::findRef("boilingPot");
    isBurn = isReady = false;
    makingCounter = burningCounter = 0;
    startRoutine("startFoodMaking");
}

fc::GameObject* mainfood_making_forth::pot(int k) const {
    return boilingPot ? boilingPot->child("pot" + std::to_string(k)) : nullptr;
}

// The match is by exact position, so it holds only while the food lies where putInPot set it.
int mainfood_making_forth::potNumber() const {
    for (int k = 1; k <= 3; ++k) {
        fc::GameObject* place = pot(k) ? pot(k)->child("place") : nullptr;
        if (place && place->position() == gameObject()->position()) return k;
    }
    return 0;
}

fc::Routine mainfood_making_forth::startFoodMaking() {
    co_await fc::Wait::seconds(1);
    // The test comes before the count. With a cooking time of 5, five waits bring the counter to 5
    // and the sixth finds it there, so the food is ready after 6 seconds.
    if (makingCounter >= fc::Prefs::getInt("potCookingTime_forth")) {
        makingCounter = burningCounter = 0;
        isReady = true;
        setSprite(gameObject(), readyImg);
        stopRoutine("startFoodMaking");
        startRoutine("startBreadBurning");
        co_return;
    }
    // While the store is open the routine goes on ticking but the count stands still, so cooking
    // pauses and resumes.
    if (!loadLevels_forth::isStoreOpenInGamePlay) ++makingCounter;
    startRoutine("startFoodMaking");
}

fc::Routine mainfood_making_forth::startBreadBurning() {
    co_await fc::Wait::seconds(1);
    // Counts the same way: a burning time of 3 burns the food at the fourth tick.
    if (burningCounter < fc::Prefs::getInt("potBurningTime_forth")) {
        if (!loadLevels_forth::isStoreOpenInGamePlay) ++burningCounter;
        startRoutine("startBreadBurning");
        co_return;
    }
    burningCounter = 0;
    isBurn = true;
    isReady = false;
    fc::setActive(gameObject()->child("burnSmoke"), true);
    setSprite(gameObject(), burnImg);
    stopRoutine("startBreadBurning");
}

void mainfood_making_forth::onPointerDown() {
    if (isReady && !isBurn) {
        chkEmptyPlate();
        return;
    }
    if (!isBurn) return;
    const int k = potNumber();
    if (auto* anim = getComponent<fc::Animator>()) {
        anim->setEnabled(true);
        // The state depends on the pot the food leaves; pot 1 and an unknown pot both use "food1".
        anim->play(k == 2 ? "food1_2" : k == 3 ? "food1_3" : "food1");
    }
    mainFoodtaping_forth::showPotBusy(pot(k), false);
    // Once only: the food is on its way to the dustbin.
    setColliderOn(gameObject(), false);
    startRoutine("throwInDustbin");
}

fc::Routine mainfood_making_forth::throwInDustbin() {
    co_await fc::Wait::seconds(0.2);
    fc::Ref<fc::GameObject> bin = fc::GameObject::findRef("dustBin");
    setSprite(bin.get(), openDustbin);
    co_await fc::Wait::seconds(0.04);
    setSprite(bin.get(), closeDustbin);
    // Destroyed last, since this routine belongs to the object and still has the bin to close.
    fc::GameObject::destroy(gameObject());
}

void mainfood_making_forth::chkEmptyPlate() {
    fc::GameObject* plate = nullptr;
    for (int k = 1; k <= 4 && !plate; ++k) {
        fc::GameObject* p = generate_Plates_forth::plate(k).get();
        // A plate can take food when its first child carries the empty tag; a plate with no
        // children is passed over.
        if (p && p->childCount() > 0 && p->childAt(0)->compareTag(kEmptyTag)) plate = p;
    }
    // With no plate free, the food stays ready in the pot and its burning count runs on.
    if (!plate) return;
    fc::GameObject* slot = plate->childAt(0);
    // The food itself does not move: the plate's child takes over its sprite and name, and this
    // object is destroyed shortly after.
    slot->setTag(kFilledTag);
    setSprite(slot, spriteName(gameObject()));
    slot->setActive(true);
    slot->setName(gameObject()->name());
    setColliderOn(gameObject(), false);
    // The plate ignores touches until destroy_ turns its collider on again 0.01 s later.
    setColliderOn(plate, false);
    startRoutine("destroy_", destroy_(plate->ref()));
    stopRoutine("startBreadBurning");
    burningCounter = 0;
    isReady = false;
    // The pot is looked up by position, so this has to happen while the food still exists.
    mainFoodtaping_forth::showPotBusy(pot(potNumber()), false);
}

fc::Routine mainfood_making_forth::destroy_(fc::Ref<fc::GameObject> plate) {
    co_await fc::Wait::seconds(0.01);
    setColliderOn(plate.get(), true);
    fc::GameObject::destroy(gameObject());
}
