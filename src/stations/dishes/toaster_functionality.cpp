/*
 * Takes one toaster from a fresh slice through toasting and ready to burnt. update() notices the
 * filled tag and starts toastingTick, which restarts itself every second until it hands over to
 * burnBread_routine; a tap then starts either the flight to a plate or the binning. The object's
 * tag tells whether the toaster is filled, busy or empty, while the two bread flags choose what a
 * tap does. Tutorial panels alter the speed of both counts and which taps are accepted.
 */
#include "toaster_functionality.h"

#include "core/NewSoundController.h"
#include "core/veltramor_engine.h"
#include "generate_breadPlates.h"
#include "levels/loadLevels.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/TutorialPanel.h"

FC_REGISTER_COMPONENT(toaster_functionality)

namespace {
// Registering, starting and stopping all go by these names, so the three have to agree.
constexpr const char* kToasting = "bread_making_routine";
constexpr const char* kBurning = "burnBread_routine";

// Seconds, with a row for each toaster and a column for each plate: toaster 2 to plate 3 is
// kFlight[1][2], which is 0.30.
const double kFlight[3][6] = {
    {0.27, 0.31, 0.33, 0.33, 0.33, 0.33},
    {0.32, 0.36, 0.30, 0.30, 0.30, 0.30},
    {0.32, 0.35, 0.29, 0.30, 0.30, 0.30},
};

// Toaster 2 and plate 5 give "bread_ready_anim25", the name of a child under the toasters object.
std::string flightName(int t, int p) { return "bread_ready_anim" + std::to_string(t) + std::to_string(p); }
}  // namespace

double toaster_functionality::flightTime(int t, int p) {
    // Toaster number 0, from an unknown object name, ends here with 0.3 instead of indexing in
    // front of the table.
    if (t < 1 || t > 3 || p < 1 || p > 6) return 0.3;
    return kFlight[t - 1][p - 1];
}

void toaster_functionality::describe(fc::Fields& f) {
    f.field("empty_toaster", empty_toaster);
    f.field("ready_toaster", ready_toaster);
    f.field("burn_toaster", burn_toaster);
    f.field("plate_toast", plate_toast);
    f.field("dustbin_open", dustbin_open);
    f.field("dustbin_close", dustbin_close);
    f.field("dustbin", dustbin);
    f.field("toasters", toasters);
}

int toaster_functionality::number() const {
    const std::string& n = gameObject()->name();
    if (n == "toaster1") return 1;
    if (n == "toaster2") return 2;
    if (n == "toaster3") return 3;
    return 0;
}

void toaster_functionality::awake() {
    registerRoutine(kToasting, [this] { return toastingTick(); });
    registerRoutine(kBurning, [this] { return burnBread_routine(); });
    registerRoutine("breadReady_Movement", [this] { return breadReady_Movement(); });
    registerRoutine("breadBurn_routine", [this] { return breadBurn_routine(); });
    registerRoutine("tut_blkExit", [this] { return tut_blkExit(); });
    if (auto* src = getComponent<fc::AudioSource>()) {
        src->stop();
        src->mute = false;
    }
    toasting_.restart();
    burning_.restart();
    isBreadReady_ = false;
    isBreadBurn_ = false;
    // A reference that is already set is kept; the lookup by name only fills an empty one.
    if (!dustbin) dustbin = fc::GameObject::findRef("dustBin");
    if (!toasters) toasters = fc::GameObject::findRef("toasters");
    if (fc::GameObject* t = toasters.get()) {
        // The 18 flights and 3 burn animations hang under one shared object, so each toaster's
        // awake() hides the whole set, not just its own.
        for (int tt = 1; tt <= 3; ++tt)
            for (int p = 1; p <= 6; ++p) fc::setActive(t->child(flightName(tt, p)), false);
        for (int b = 1; b <= 3; ++b) fc::setActive(t->child("bread_burn" + std::to_string(b)), false);
    }
}

void toaster_functionality::stopSound() {
    if (auto* src = sound_.on(gameObject())) src->stop();
}

void toaster_functionality::update() {
    if (loadLevels::isLevelComplete) {
        stopRoutine(kToasting);
        stopRoutine(kBurning);
        if (veltramor_engine::isSound) stopSound();
    }
    if (gameObject()->compareTag(kFilledTag)) {
        // Changing the tag uses up the filled signal, so one slice starts one count. If it stayed,
        // the timers would be reset on every update.
        gameObject()->setTag("breadMaking");
        toasting_.restart();
        burning_.restart();
        if (veltramor_engine::isSound) stopSound();
        startRoutine(kToasting);
    }
    // After the level has ended no slice becomes ready or burns; shown toast still answers taps.
    if (loadLevels::isLevelComplete) {
        // Repeated after the tag check, because that block may just have started toasting a slice
        // that arrived as the level ended.
        stopRoutine(kToasting);
        stopRoutine(kBurning);
        stopSound();
    }
}

fc::Routine toaster_functionality::toastingTick() {
    co_await fc::Wait::seconds(1);
    // The guided toast counts through the freeze; the burn lesson speeds toasting up by two a tick.
    int step = (!loadLevels::isStoreOpenInGamePlay || TutorialPanel::on(TutorialPanel::kToast)) ? 1 : 0;
    // With the store closed the step is 1, or 3 in the burn lesson. With it open the step is 0, or
    // 2 in the burn lesson.
    if (TutorialPanel::on(TutorialPanel::kBreadBurn)) step += 2;
    // Each run covers one second: until the timer reports its limit, the routine starts itself
    // again and ends. A step of 0 therefore pauses the count without ending the chain.
    if (!toasting_.tick(fc::Prefs::getInt("toaster_timer"), step)) {
        startRoutine(kToasting);
        co_return;
    }
    stopSound();
    setSprite(gameObject(), ready_toaster);
    NewSoundController::Static->Play_foodReady();
    isBreadReady_ = true;
    // The burn count begins when the toast is ready, so time spent toasting is not charged against
    // it.
    burning_.restart();
    if (TutorialPanel::on(TutorialPanel::kToast)) toastReadyHints();
    startRoutine(kBurning);
}

fc::Routine toaster_functionality::burnBread_routine() {
    co_await fc::Wait::seconds(1);
    // The burn count ignores the freeze; the guided toast never burns, the burn lesson burns fast.
    bool breadBurnLesson = TutorialPanel::on(TutorialPanel::kBreadBurn);
    int step = breadBurnLesson ? 2 : (TutorialPanel::on(TutorialPanel::kToast) ? 0 : 1);
    if (!burning_.tick(fc::Prefs::getInt("toaster_destroyTimer"), step)) {
        startRoutine(kBurning);
        co_return;
    }
    NewSoundController::Static->Play_foodBurn();
    // Ready is cleared as burnt is set, which turns the next tap from serving into binning.
    isBreadReady_ = false;
    isBreadBurn_ = true;
    fc::setActive(gameObject()->child("toaster_burn_anim"), true);
    setSprite(gameObject(), burn_toaster);
    if (breadBurnLesson) TutorialPanel::show("tut_burntoast_throw");
}

void toaster_functionality::onPointerDown() {
    // In the burn lesson a tap on ready toast does nothing: this branch refuses it and the next
    // one needs burnt toast, so the slice goes on to burn.
    if (isBreadReady_ && !TutorialPanel::on(TutorialPanel::kBreadBurn)) {
        startRoutine("breadReady_Movement");
        if (TutorialPanel::on(TutorialPanel::kToast)) toastTappedHints();
    } else if (isBreadBurn_ && !isBreadReady_) {
        if (TutorialPanel::on(TutorialPanel::kBreadBurn)) endBurnTutorial();
        fc::setActive(gameObject()->child("toaster_burn_anim"), false);
        setSprite(gameObject(), empty_toaster);
        // Cleared before the routine starts, so a second tap cannot bin the same slice and charge
        // for it twice.
        isBreadBurn_ = false;
        startRoutine("breadBurn_routine");
    }
}

// isBreadReady_ stays true after the toast has left, so the sprite has to tell whether there is
// toast to move. The ready sprite must therefore go by the name tested here, or no toast would
// leave.
fc::Routine toaster_functionality::breadReady_Movement() {
    // Only shown ready toast moves: a second tap, or a tap while the next slice toasts, does nothing.
    if (spriteName(gameObject()) != "toster_bread_ready") co_return;
    bool twoPlateRow = fc::SceneManager::activeSceneName() == "mode3_new";
    int p = 0;
    for (int k = 1; k <= 6 && p == 0; ++k) {
        // In this scene only plates 1 and 3 are candidates.
        if (twoPlateRow && k != 1 && k != 3) continue;
        fc::GameObject* plate = generate_breadPlates::omlatePlate(k).get();
        if (plate && plate->compareTag(kEmptyTag)) p = k;
    }
    // With no empty plate the toast stays put and its burn count keeps running.
    if (p == 0) co_return;
    int t = number();
    fc::Ref<fc::GameObject> plate = generate_breadPlates::omlatePlate(p);
    fc::GameObject* flight = toasters ? toasters->child(flightName(t, p)) : nullptr;
    fc::Ref<fc::GameObject> flightRef = flight ? flight->ref() : fc::Ref<fc::GameObject>{};
    setSprite(gameObject(), empty_toaster);
    fc::setActive(flightRef, true);
    // Claimed at once, so no other toaster takes this plate; a topping may take it during the flight.
    plate->setTag("order+toast");
    // Stopped before the wait, or a burn falling due in flight would put the burnt sprite on the
    // emptied toaster.
    stopRoutine(kBurning);
    isBreadBurn_ = false;
    co_await fc::Wait::seconds(flightTime(t, p));
    // The plate may have been topped, served or binned during the flight.
    if (fc::GameObject* landed = plate.get(); landed && landed->compareTag("order+toast"))
        setSprite(landed, plate_toast);
    // The toaster counts as empty only after the flight, so the next slice waits until this one
    // has landed.
    gameObject()->setTag(kEmptyTag);
    fc::setActive(flightRef, false);
}

fc::Routine toaster_functionality::breadBurn_routine() {
    setSprite(gameObject(), empty_toaster);
    int t = number();
    // An unknown toaster number gives no animation, but the binning and its charge still go ahead.
    fc::GameObject* anim = toasters && t > 0 ? toasters->child("bread_burn" + std::to_string(t)) : nullptr;
    fc::Ref<fc::GameObject> animRef = anim ? anim->ref() : fc::Ref<fc::GameObject>{};
    fc::setActive(animRef, true);
    // The toaster is free at the tap; the binning animation and the charge follow.
    gameObject()->setTag(kEmptyTag);
    co_await fc::Wait::seconds(0.4);
    fc::setActive(animRef, false);
    setSprite(dustbin.get(), dustbin_open);
    co_await fc::Wait::seconds(0.1);
    setSprite(dustbin.get(), dustbin_close);
    // Charged about half a second after the tap, once the 0.4 and 0.1 second waits are over.
    chargeDustbin(5);
}

void toaster_functionality::toastReadyHints() {
    TutorialPanel::hide("tut_plateTap");
    TutorialPanel::hide("tut_breadTap");
    TutorialPanel::hide("tut_toastMaking");
    TutorialPanel::show("tut_toastReady");
}

void toaster_functionality::toastTappedHints() {
    TutorialPanel::hide("tut_plateTap");
    TutorialPanel::hide("tut_breadTap");
    TutorialPanel::hide("tut_toastMaking");
    TutorialPanel::show("tut_toastReady");
    TutorialPanel::hide("tut_toastReady/chef");
    TutorialPanel::exit("tut_toastReady/blkBg");
    startRoutine("tut_blkExit");
}

fc::Routine toaster_functionality::tut_blkExit() {
    co_await fc::Wait::seconds(0.2);
    // The lesson may have been switched off during the wait; then the serving hint must not
    // appear.
    if (TutorialPanel::on(TutorialPanel::kToast)) {
        TutorialPanel::hide("tut_toastReady");
        TutorialPanel::show("tut_toastserve");
    }
}

// Runs on the tap that bins the burnt slice. It clears both lesson flags, turns the plate and
// bread sources on and lifts the freeze, so normal play can go on.
void toaster_functionality::endBurnTutorial() {
    TutorialPanel::set(TutorialPanel::kBreadBurn, false);
    TutorialPanel::setSource("bread_plateGenerator", true);
    TutorialPanel::setSource("bread_Generator", true);
    TutorialPanel::hide("tut_burntoast_throw");
    TutorialPanel::set(TutorialPanel::kBurn, false);
    TutorialPanel::freeze(false);
    TutorialPanel::hide("tut_burn_tapPlate");
    TutorialPanel::hide("tut_tea_throw");
    if (fc::GameObject* panel = fc::GameObject::findAny("InGamePanel")) fc::setActive(panel->child("pause_btn"), true);
}
