/*
 * Drives one plate from press to release, with DragServe tracking contacts and moving it home.
 * Contacts during the drag tell serve what lies under the plate, and the release reads that to
 * serve an entry, bin the plate or send it back. A plate on its way back is moved by update until
 * it arrives, with a delayed snap as a backstop. Picking up plain toast during the toast lesson
 * also hands the lesson over to the tea.
 */
#include "breadPlateFunctionality.h"

#include "customers/OrderServing.h"
#include "generate_breadPlates.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "services/LeaderboardScript_New.h"
#include "stations/StationObjects.h"
#include "stations/TutorialPanel.h"

FC_REGISTER_COMPONENT(breadPlateFunctionality)

namespace {
constexpr float kPressedScale = 2;
constexpr float kLift = 0.7f;
constexpr float kGlideRate = 20;
}  // namespace

void breadPlateFunctionality::describe(fc::Fields& f) {
    f.field("openDustbin", openDustbin);
    f.field("closeDustbin", closeDustbin);
    f.field("initial_position", serve.initial_position);
    f.field("initial_scale", serve.initial_scale);
}

void breadPlateFunctionality::awake() {
    // Both routines are started or stopped by name, so these strings must match the ones used
    // further down.
    registerRoutine("scale_inOut", [this] { return scale_inOut(); });
    registerRoutine("intial_position_assign", [this] { return intial_position_assign(); });
}

void breadPlateFunctionality::start() {
    // The source has placed the plate in its slot by now.
    serve.begin(*gameObject());
    LSN = LeaderboardScript_New::onEngine();
}

void breadPlateFunctionality::update() {
    if (!serve.isReturnBack) return;
    // A contact made while gliding must not count as a target at the next release.
    serve.isCollide = false;
    if (!serve.atHome(*gameObject())) {
        serve.glideHome(*gameObject(), kGlideRate);
        // The flag lets only one snap wait at a time; without it every frame of the glide would
        // start another.
        if (!snapQueued_) {
            snapQueued_ = true;
            startRoutine("intial_position_assign");
        }
    }
    // Tested again after the move, so the return can end in the same frame the plate arrives.
    if (serve.atHome(*gameObject())) serve.isReturnBack = false;
}

fc::Routine breadPlateFunctionality::intial_position_assign() {
    // The glide gets 0.3 seconds; whatever distance is left is then closed in one jump.
    co_await fc::Wait::seconds(0.3);
    snapQueued_ = false;
    // Also when it has been picked up again meanwhile: the next drag moves it on from home.
    if (!serve.atHome(*gameObject())) gameObject()->setPosition(serve.initial_position);
}

void breadPlateFunctionality::onPointerDown() {
    gameObject()->setLocalScale({kPressedScale, kPressedScale, kPressedScale});
    startRoutine("scale_inOut");
    if (TutorialPanel::on(TutorialPanel::kToast) && gameObject()->compareTag("order+toast")) endToastTutorial();
}

fc::Routine breadPlateFunctionality::scale_inOut() {
    // The loop has no exit of its own: it sets the pressed size again every half second until
    // onPointerUp stops it by name.
    while (true) {
        co_await fc::Wait::seconds(0.5);
        gameObject()->setLocalScale({kPressedScale, kPressedScale, kPressedScale});
    }
}

void breadPlateFunctionality::onPointerDrag() {
    // Grabbing the plate in mid-glide cancels the return, or update would keep pulling it away
    // from the pointer.
    serve.isReturnBack = false;
    setSortingOrder(gameObject(), 8);
    DragServe::followPointer(*gameObject(), kLift);
}

// Entering and staying contacts both come here, so a target is reported repeatedly for as long as
// the overlap lasts.
void breadPlateFunctionality::touching(fc::Collider2D& other) {
    serve.touch(*other.gameObject(), gameObject()->tag(), true, openDustbin);
}

void breadPlateFunctionality::onContactExit(fc::Collider2D& other) { serve.leave(*other.gameObject(), closeDustbin); }

void breadPlateFunctionality::onPointerUp() {
    stopRoutine("scale_inOut");
    fc::GameObject* self = gameObject();
    DragServe::Drop drop = serve.isCollide ? serve.dropKind(self->tag(), true) : DragServe::Drop::Nothing;
    // The guided toast has only this plate: binning it would leave the lesson with nothing to serve.
    if (drop == DragServe::Drop::Dustbin && TutorialPanel::on(TutorialPanel::kToast)) {
        // The bin gets its closed picture here because this drop skips the dustbin branch below,
        // which would otherwise do it.
        setSprite(serve.dustbin(), closeDustbin);
        serve.isCollide = false;
        drop = DragServe::Drop::Nothing;
    }
    serve.wrongDropFeedback();
    // Nothing to take it: released in empty space, or its entry went (the customer walked off) before the release.
    if (!serve.isCollide || drop == DragServe::Drop::Nothing) {
        serve.isCollide = false;
        setSortingOrder(self, 2);
        serve.sendHome(*self);
        return;
    }
    // No way back from here: every path below reaches the destroy at the end.
    serve.takeOff(*self);
    if (drop == DragServe::Drop::Entry) {
        // The bonus goes to the customer whose entry this is, whoever else the plate brushed past.
        if (serveOrderEntry(serve.baked.get()))
            fc::Prefs::setInt("toastServe_customerCount", fc::Prefs::getInt("toastServe_customerCount") + 1);
    } else if (drop == DragServe::Drop::Dustbin) {
        setSprite(serve.dustbin(), closeDustbin);
        chargeDustbin(8);
    }
    // The count is kept in the preferences, so it adds up across plates. At 49, one more served
    // entry makes it 50, the count returns to 0 and the achievement moves on by 1. Binned plates
    // pass this test too but never raise the count.
    if (fc::Prefs::getInt("toastServe_customerCount") >= 50) {
        fc::Prefs::setInt("toastServe_customerCount", 0);
        if (auto* lsn = LSN.get()) lsn->incrementAchievement(AchievementIds::toastsServed, 1);
    }
    fc::GameObject::destroy(self);
}

// Both sources are switched on here, but the cleanup started at the end switches them off again
// 0.2 seconds later.
void breadPlateFunctionality::endToastTutorial() {
    TutorialPanel::set(TutorialPanel::kToast, false);
    TutorialPanel::set(TutorialPanel::kTea, true);
    TutorialPanel::freeze(false);
    TutorialPanel::setSource("bread_plateGenerator", true);
    TutorialPanel::setSource("bread_Generator", true);
    for (const char* h : {"tut_plateTap", "tut_breadTap", "tut_toastMaking", "tut_toastReady"}) TutorialPanel::hide(h);
    TutorialPanel::show("tut_toastserve");
    TutorialPanel::hide("tut_toastserve/chef");
    TutorialPanel::exit("tut_toastserve/blkBg");
    // The cleanup runs on the plate source and not on this plate, which a drop may destroy before
    // the wait is over.
    if (fc::GameObject* source = fc::GameObject::findAny("bread_plateGenerator"))
        if (auto* plates = source->getComponent<generate_breadPlates>()) plates->startTutorialCleanup();
}
