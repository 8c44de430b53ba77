/*
 * Lays breakfast plates on up to six slots, one per tap. chkEmptyField frees slots whose plate is
 * gone, and generate_plate_movement claims the first free bought slot and creates a plate with its
 * picture hidden. A "plate_move" object is shown meanwhile, until generate_plate reveals the real
 * plate. In the toast lesson a tap also passes the player on to the bread, and
 * startTutorialCleanup clears the lesson's hints at its end.
 */
#include "generate_breadPlates.h"

#include "core/NewSoundController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"
#include "stations/TutorialPanel.h"

FC_REGISTER_COMPONENT(generate_breadPlates)

fc::Ref<fc::GameObject> generate_breadPlates::plate1, generate_breadPlates::plate2, generate_breadPlates::plate3,
    generate_breadPlates::plate4, generate_breadPlates::plate5, generate_breadPlates::plate6;
// The plates by slot number. They are static so that breadToppings can find its toast without an
// instance, and statics outlive a scene, so awake empties them.
fc::Ref<fc::GameObject> generate_breadPlates::omlatePlate1, generate_breadPlates::omlatePlate2,
    generate_breadPlates::omlatePlate3, generate_breadPlates::omlatePlate4, generate_breadPlates::omlatePlate5,
    generate_breadPlates::omlatePlate6;

fc::Ref<fc::GameObject>& generate_breadPlates::plate(int k) {
    static fc::Ref<fc::GameObject> none;
    fc::Ref<fc::GameObject>* slots[] = {&plate1, &plate2, &plate3, &plate4, &plate5, &plate6};
    // An index outside 1 to 6 gets a shared ref, emptied each time so that a value stored through
    // it does not linger.
    if (k < 1 || k > 6) return none = {};
    return *slots[k - 1];
}

fc::Ref<fc::GameObject>& generate_breadPlates::omlatePlate(int k) {
    static fc::Ref<fc::GameObject> none;
    fc::Ref<fc::GameObject>* plates[] = {&omlatePlate1, &omlatePlate2, &omlatePlate3,
                                         &omlatePlate4, &omlatePlate5, &omlatePlate6};
    if (k < 1 || k > 6) return none = {};
    return *plates[k - 1];
}

void generate_breadPlates::describe(fc::Fields& f) {
    f.field("Plates_Parent", Plates_Parent);
    f.method("chkEmptyField", [this] { chkEmptyField(); });
}

void generate_breadPlates::awake() {
    for (int k = 1; k <= 6; ++k)
        registerRoutine("generate_plate_" + std::to_string(k), [this, k] { return generate_plate(k); });
    registerRoutine("hide_tut", [this] { return hide_tut(); });
    // A parent already set through the described field is kept; the lookup by name is the
    // fallback.
    if (!Plates_Parent) Plates_Parent = fc::GameObject::findRef("breadPlates_Parent");
    for (int k = 1; k <= 6; ++k) {
        std::string n = std::to_string(k);
        fc::GameObject* slot = Plates_Parent ? Plates_Parent->child("plate" + n) : nullptr;
        plate(k) = slot ? slot->ref() : fc::Ref<fc::GameObject>{};
        // A new scene starts with no plates, whatever the last scene left.
        omlatePlate(k) = {};
        if (Plates_Parent) fc::setActive(Plates_Parent->child("plate_move" + n), false);
    }
}

void generate_breadPlates::onPointerDown() { chkEmptyField(); }

void generate_breadPlates::chkEmptyField() {
    // A slot is freed only here, so a served plate's slot stays taken until the next tap.
    for (int k = 1; k <= 6; ++k) StationSlots::repair(plate(k).get(), omlatePlate(k));
    // Runs after the repair, or a slot whose plate has gone would still count as taken.
    generate_plate_movement();
    if (TutorialPanel::on(TutorialPanel::kToast)) {
        // With this source off and the bread on, bread is the next thing to tap; generate_bread
        // then switches both off.
        TutorialPanel::setSource("bread_plateGenerator", false);
        TutorialPanel::setSource("bread_Generator", true);
        // The bread's bubble replaces the plates' one, chef and backdrop with it: the chef would stand on the
        // bread basket.
        TutorialPanel::exit("tut_plateTap/blkBg");
        TutorialPanel::show("tut_breadTap");
    }
}

void generate_breadPlates::generate_plate_movement() {
    std::vector<fc::GameObject*> slots;
    for (int k = 1; k <= 6; ++k) slots.push_back(plate(k).get());
    // With 4 bought, slot 2 empty and the rest taken, this gives 2. With slots 1 to 4 taken it
    // gives 0, even though 5 and 6 are empty.
    int k = StationSlots::firstFree(slots, fc::Prefs::getInt("breadPlate_Number"));
    if (k == 0) {
        NewSoundController::Static->Play_invalidItemTouch();
        return;
    }
    fc::GameObject* slot = slots[k - 1];
    slot->setTag(kFilledTag);
    fc::GameObject* p = fc::Resources::instantiate("breakFast_special/breadPlate", gameObject());
    // Must be set before the routine starts, because generate_plate reads its plate from here.
    omlatePlate(k) = p->ref();
    p->setPosition(slot->position());
    p->setLocalScale(slot->localScale());
    // Only the picture is hidden: the plate already exists and holds its slot while the moving one
    // is seen.
    setSpriteShown(p, false);
    if (Plates_Parent) fc::setActive(Plates_Parent->child("plate_move" + std::to_string(k)), true);
    NewSoundController::Static->Play_platePlacing();
    startRoutine("generate_plate_" + std::to_string(k));
}

fc::Routine generate_breadPlates::generate_plate(int k) {
    // The plate just laid: by the end of the reveal the slot may hold another one.
    fc::Ref<fc::GameObject> plate = omlatePlate(k);
    // Slots 5 and 6 are revealed slightly later, after 0.22 seconds against 0.2 for slots 1 to 4.
    co_await fc::Wait::seconds(k <= 4 ? 0.2 : 0.22);
    setSpriteShown(plate.get(), true);
    if (Plates_Parent) fc::setActive(Plates_Parent->child("plate_move" + std::to_string(k)), false);
}

// Called by a plate at the end of the toast lesson; the routine belongs to this component, so it
// goes on if that plate is destroyed.
void generate_breadPlates::startTutorialCleanup() { startRoutine("hide_tut"); }

fc::Routine generate_breadPlates::hide_tut() {
    // The plate has just set "exit" on the backdrop of "tut_toastserve"; hiding the hint at once
    // would cut its closing short.
    co_await fc::Wait::seconds(0.2);
    for (const char* h : {"tut_plateTap", "tut_breadTap", "tut_toastMaking", "tut_toastReady", "tut_toastserve"})
        TutorialPanel::hide(h);
    // Undoes the switching-on done in endToastTutorial, so neither source takes taps until
    // something enables it again.
    TutorialPanel::setSource("bread_plateGenerator", false);
    TutorialPanel::setSource("bread_Generator", false);
}
