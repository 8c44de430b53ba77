/*
 * Takes a cup from pouring to being served or binned. Its name picks a row of kKinds, and that
 * row's making routine counts up until becomeReady swaps the picture, allows dragging and starts
 * the spoiling routine, which ends by tagging the cup "waste". Both routines tick by restarting
 * themselves after a second, with their counts kept in the component. Pointer and contact events
 * feed the shared serve state, and onPointerUp decides the outcome from what was touched and
 * whether the cup is spoiled.
 */
#include "drinks.h"

#include "core/NewSoundController.h"
#include "core/veltramor_engine.h"
#include "customers/OrderServing.h"
#include "levels/loadLevels.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "services/AchievementIds.h"
#include "services/LeaderboardScript_New.h"
#include "stations/StationObjects.h"
#include "stations/TutorialPanel.h"

FC_REGISTER_COMPONENT(drinks)

namespace {
// tea() and coffee() pick rows by index, so the order of the first two matters. The kind checks
// compare row addresses, and a row that is neither of these is handled as beer.
const drinks::Kind kKinds[] = {
    {"tea", "tea_timer", "tea_destroyTimer", "tea_making_counter", "tea_waist_counter", false},
    {"coffee", "coffee_timer", "coffee_destroyTimer", "coffee_making_counter", "coffee_waist_counter", true},
    {"beer", "beer_timer", "beer_destroyTimer", "beer_making_counter", "beer_waist_counter", true},
};
const drinks::Kind& tea() { return kKinds[0]; }
const drinks::Kind& coffee() { return kKinds[1]; }

constexpr float kLift = 0.7f;
constexpr float kGlideRate = 20;
// Drinks served towards the drinks-served achievement step; tea does not count.
constexpr const char* kServeCount = "drink_serveCount";
}  // namespace

const drinks::Kind* drinks::kindOf(const std::string& cupName) {
    for (auto& k : kKinds)
        if (cupName == k.name) return &k;
    return nullptr;
}

void drinks::describe(fc::Fields& f) {
    f.field("ScaleAdjustment", ScaleAdjustment);
    f.field("teaFill", teaFill);
    f.field("coffeeFill", coffeeFill);
    f.field("beerFill", beerFill);
    f.field("teaWASTE", teaWASTE);
    f.field("coffeeWASTE", coffeeWASTE);
    f.field("beerWASTE", beerWASTE);
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
}

void drinks::awake() {
    for (auto& k : kKinds) {
        // The pointer goes to a static table, so it stays valid however long the routine lives.
        registerRoutine(k.making, [this, kp = &k] { return making(kp); });
        registerRoutine(k.spoiling, [this, kp = &k] { return spoiling(kp); });
    }
    registerRoutine("scale_inOut", [this] { return scale_inOut(); });
}

void drinks::start() {
    destroy_counter = 0;
    LSN = LeaderboardScript_New::onEngine();
    if (!veltramor_engine::isSound)
        if (auto* src = getComponent<fc::AudioSource>()) src->stop();
    var_tym = 0;
    isDrinkReady = false;
    serve.begin(*gameObject());
    drinks_places_ = fc::GameObject::findRef("drinks_places");
    teaGenerator_ = fc::GameObject::findRef("teaGenerator");
    coffeeGenerator_ = fc::GameObject::findRef("coffeeGenerator");
    beerGenerator_ = fc::GameObject::findRef("beerGenerator");
    // The cup needs its final name by now: with a name outside the table no routine starts and it
    // never becomes ready.
    if (const Kind* k = kindOf(gameObject()->name())) startRoutine(k->making);
}

bool drinks::spoiled() const { return gameObject()->compareTag("waste"); }

bool drinks::makingCounts(const Kind* k) const {
    // Tea and coffee stop counting while isStoreOpenInGamePlay is set, except that tea goes on
    // during its tutorial; beer counts regardless.
    if (k == &tea()) return !loadLevels::isStoreOpenInGamePlay || TutorialPanel::on(TutorialPanel::kTea);
    if (k == &coffee()) return !loadLevels::isStoreOpenInGamePlay;
    return true;
}

bool drinks::spoilCounts(const Kind* k) const {
    // The guided tea never spoils.
    if (k == &tea()) return !TutorialPanel::on(TutorialPanel::kTea);
    if (k == &coffee()) return !loadLevels::isStoreOpenInGamePlay;
    return true;
}

fc::Routine drinks::making(const Kind* k) {
    // The count is tested before it is raised. With a making time of 3, the ticks at 1, 2 and 3 s
    // bring it to 3 and the tick at 4 s finishes the drink.
    co_await fc::Wait::seconds(1);
    // Ready once the count reaches the making time (read afresh each tick).
    if (var_tym < fc::Prefs::getInt(k->timerKey)) {
        // A paused tick still restarts the routine, so the count holds its value and resumes
        // later.
        if (makingCounts(k)) ++var_tym;
        startRoutine(k->making);
        co_return;
    }
    // Beer waits another half second before it is ready.
    if (k != &tea() && k != &coffee()) co_await fc::Wait::seconds(0.5);
    becomeReady(k);
}

void drinks::becomeReady(const Kind* k) {
    if (veltramor_engine::isSound)
        if (auto* src = getComponent<fc::AudioSource>()) src->stop();
    // pourChild finds the machine from where the cup stands. That works here because isDrinkReady
    // is still false, so the player cannot have dragged the cup away.
    fc::setActive(pourChild(k), false);
    NewSoundController::Static->Play_foodReady();
    if (k == &tea()) {
        setSprite(gameObject(), teaFill);
        fc::setActive(gameObject()->child("filling_anim"), false);
        if (TutorialPanel::on(TutorialPanel::kTea)) TutorialPanel::show("tut_ready");
    } else {
        setSprite(gameObject(), k == &coffee() ? coffeeFill : beerFill);
    }
    destroy_counter = 0;
    isDrinkReady = true;
    startRoutine(k->spoiling);
}

fc::Routine drinks::spoiling(const Kind* k) {
    co_await fc::Wait::seconds(1);
    // Same tick pattern as making: a held count postpones spoiling without ending the routine.
    if (destroy_counter < fc::Prefs::getInt(k->destroyKey)) {
        if (spoilCounts(k)) ++destroy_counter;
        startRoutine(k->spoiling);
        co_return;
    }
    NewSoundController::Static->Play_foodBurn();
    setSprite(gameObject(), k == &tea() ? teaWASTE : (k == &coffee() ? coffeeWASTE : beerWASTE));
    // Still draggable, but it matches no order entry any more: only the dustbin takes it.
    gameObject()->setTag("waste");
}

// Holds only while the cup rests on the named place; a missing place counts as no match.
bool drinks::standsAt(const char* placeName) const {
    fc::GameObject* place = drinks_places_ ? drinks_places_->child(placeName) : nullptr;
    return place && gameObject()->position() == place->position();
}

fc::GameObject* drinks::pourChild(const Kind* k) const {
    if (k == &tea()) {
        // The last machine is the fallback: a tea cup on neither "tea1" nor "tea2" is taken to be
        // at the third.
        const char* machine = standsAt("tea1") ? "tea_place1" : (standsAt("tea2") ? "tea_place2" : "tea_place3");
        fc::GameObject* m = teaGenerator_ ? teaGenerator_->child(machine) : nullptr;
        return m ? m->child("tea_anim") : nullptr;
    }
    if (k == &coffee()) {
        fc::GameObject* m = coffeeGenerator_
                                ? coffeeGenerator_->child(standsAt("coffee1") ? "coffee_place1" : "coffee_place2")
                                : nullptr;
        return m ? m->child("coffeeFalling") : nullptr;
    }
    if (!standsAt("beer1")) return nullptr;
    fc::GameObject* m = beerGenerator_ ? beerGenerator_->child("beer_place1") : nullptr;
    return m ? m->child("beer_anim") : nullptr;
}

void drinks::update() {
    serve.returnStep(*gameObject(), kGlideRate);
    if (loadLevels::isLevelComplete)
        if (auto* src = getComponent<fc::AudioSource>()) src->stop();
}

void drinks::onPointerDown() {
    if (isDrinkReady) startRoutine("scale_inOut");
}

fc::Routine drinks::scale_inOut() {
    // The cup grows only after a hold of 0.3 s; onPointerUp stops this routine, so a quick tap
    // leaves the size alone.
    co_await fc::Wait::seconds(0.3);
    float s = ScaleAdjustment ? 1.5f : 3.0f;
    gameObject()->setLocalScale({s, s, s});
}

void drinks::onPointerDrag() {
    if (!isDrinkReady) return;
    // A cup caught on its way home stops returning and follows the pointer, though update goes on
    // calling returnStep.
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), 8);
    DragServe::followPointer(*gameObject(), kLift);
}

void drinks::touching(fc::Collider2D& other) {
    serve.touch(*other.gameObject(), gameObject()->tag(), true, openDustbin);
}

void drinks::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

void drinks::removeSoon() {
    // The cup lingers for half a second; clearing isDrinkReady keeps it from being dragged or
    // dropped again meanwhile.
    fc::GameObject::destroy(gameObject(), 0.5f);
    isDrinkReady = false;
}

void drinks::onPointerUp() {
    stopRoutine("scale_inOut");
    if (!isDrinkReady) return;
    fc::GameObject* self = gameObject();
    setSortingOrder(self, 4);
    serve.wrongDropFeedback();
    if (!serve.isCollide) {
        serve.sendHome(*self);
        return;
    }
    // The contact is used up by this release, so the next one needs a new touch.
    serve.isCollide = false;
    DragServe::Drop drop = serve.dropKind(self->tag(), true);
    if (drop == DragServe::Drop::Nothing) {
        // The entry it was over is served or its customer is leaving: the cup stays on the counter.
        serve.sendHome(*self);
        return;
    }
    // Read once, before endTeaTutorial can clear the flag, so the whole release is judged by the
    // state it began in.
    bool teaLesson = TutorialPanel::on(TutorialPanel::kTea);
    if (!spoiled()) {
        serve.takeOff(*self);
        // Stays null for a dustbin drop, so nothing is counted as served in that case.
        fc::GameObject* entry = drop == DragServe::Drop::Entry ? serve.baked.get() : nullptr;
        if (entry && entry->compareTag("order+drink") && teaLesson) endTeaTutorial();
        // Taken before serveOrderEntry runs, so it reflects the tag the entry had when the cup was
        // dropped.
        bool counts = entry && !entry->compareTag("order+drink");
        // The bonus goes to the customer whose entry this is, whoever else the cup brushed past.
        if (serveOrderEntry(entry) && counts) fc::Prefs::setInt(kServeCount, fc::Prefs::getInt(kServeCount) + 1);
        // The 50th counted drink reports one achievement step and starts the count again from 0.
        if (fc::Prefs::getInt(kServeCount) >= 50) {
            fc::Prefs::setInt(kServeCount, 0);
            if (auto* lsn = LSN.get()) lsn->incrementAchievement(AchievementIds::drinksServed, 1);
        }
        removeSoon();
    }
    // A good cup reaches this after being taken off above, a spoiled one directly; both cost 5
    // here.
    if (drop == DragServe::Drop::Dustbin && !teaLesson) {
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(5);
        serve.isReturnBack = false;
        // A good cup is already on its way out from above.
        if (self->activeSelf()) {
            self->setActive(false);
            removeSoon();
        }
    } else if (spoiled()) {
        // A spoiled cup dropped anywhere but the dustbin goes back to its place.
        serve.sendHome(*self);
    }
}

// Ends the tea lesson and lifts its freeze, then raises the two burn flags.
void drinks::endTeaTutorial() {
    TutorialPanel::set(TutorialPanel::kTea, false);
    TutorialPanel::freeze(false);
    TutorialPanel::hide("tut_ready");
    TutorialPanel::set(TutorialPanel::kBreadBurn, true);
    TutorialPanel::set(TutorialPanel::kBurn, true);
}
