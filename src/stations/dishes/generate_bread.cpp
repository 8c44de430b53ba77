/*
 * Loads a slice into a toaster on a tap, provided a bought one is free. chkEmptyField collects the
 * three toasters, corrects stale tags, tags the first free one as filled and starts its drop
 * routine. dropSlice shows the falling slice for a quarter of a second and then gives the toaster
 * its loaded picture. Every tap ends in tutorialSteps, which changes the guided hints while a
 * lesson flag is set.
 */
#include "generate_bread.h"

#include "core/NewSoundController.h"
#include "platform/engine/Registry.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"
#include "stations/TutorialPanel.h"

FC_REGISTER_COMPONENT(generate_bread)

namespace {
// The falling slices, one child object per toaster in the same order; each is visible only during
// its drop.
const char* const kDrops[] = {"breadMove1", "breadMove2", "breadMove3"};
}

void generate_bread::describe(fc::Fields& f) {
    f.field("toasters", toasters);
    f.field("empty_toaster", empty_toaster);
    f.field("fill_toaster", fill_toaster);
    f.method("chkEmptyField", [this] { chkEmptyField(); });
}

void generate_bread::awake() {
    if (!toasters) toasters = fc::GameObject::findRef("toasters");
    for (int k = 1; k <= 3; ++k) {
        // k is captured by value because the routine runs long after this loop has ended.
        registerRoutine("generate_bread" + std::to_string(k), [this, k] { return dropSlice(k); });
        fc::setActive(gameObject()->child(kDrops[k - 1]), false);
    }
}

fc::GameObject* generate_bread::toaster(int k) const {
    return toasters ? toasters->child("toaster" + std::to_string(k)) : nullptr;
}

void generate_bread::onPointerDown() { chkEmptyField(); }

void generate_bread::chkEmptyField() {
    std::vector<fc::GameObject*> slots;
    // Tags are put right before the search, since firstFree looks at nothing else.
    for (int k = 1; k <= 3; ++k) {
        fc::GameObject* t = toaster(k);
        // A toaster left "filled" with an empty picture was never loaded: it is free.
        if (t && t->activeInHierarchy() && !t->compareTag(kEmptyTag) && !t->compareTag("breadMaking") &&
            spriteName(t) == empty_toaster)
            t->setTag(kEmptyTag);
        // A missing toaster is kept as null, so index + 1 remains the toaster's number.
        slots.push_back(t);
    }
    // With 1 toaster bought and that one busy, toaster 2 is the first empty one but is not bought:
    // the result is 0 and the tap only gives the invalid sound.
    int k = StationSlots::firstFree(slots, fc::Prefs::getInt("ToasterMachine_quantity"));
    if (k > 0) {
        slots[k - 1]->setTag(kFilledTag);
        startRoutine("generate_bread" + std::to_string(k));
    } else {
        NewSoundController::Static->Play_invalidItemTouch();
    }
    tutorialSteps();
}

fc::Routine generate_bread::dropSlice(int k) {
    // Kept as a ref because the object must still be checked for after the wait.
    fc::Ref<fc::GameObject> drop =
        gameObject()->child(kDrops[k - 1]) ? gameObject()->child(kDrops[k - 1])->ref() : fc::Ref<fc::GameObject>{};
    fc::setActive(drop, true);
    co_await fc::Wait::seconds(0.25);
    fc::setActive(drop, false);
    setSprite(toaster(k), fill_toaster);
}

void generate_bread::tutorialSteps() {
    if (TutorialPanel::on(TutorialPanel::kToast)) {
        // The slice is in: nothing more to tap until the toast is ready.
        TutorialPanel::setSource("bread_plateGenerator", false);
        TutorialPanel::setSource("bread_Generator", false);
        TutorialPanel::hide("tut_plateTap");
        TutorialPanel::hide("tut_breadTap");
        TutorialPanel::show("tut_toastMaking");
    }
    // Tested on its own and not as an alternative, since the two lesson flags are stored
    // independently.
    if (TutorialPanel::on(TutorialPanel::kBreadBurn)) {
        TutorialPanel::hide("tut_burn_tapPlate");
        TutorialPanel::hide("tut_burn_taptea");
    }
}
