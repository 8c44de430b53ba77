/*
 * Lays empty plates on the salad bar's slots. A tap reaches chkEmptyField, which reclaims freed
 * slots and starts generate_plate_movement; that picks a slot, creates its plate hidden and starts
 * placed, which shows the plate once the slide is over. A slot's state lives in two places that
 * must agree: the marker's tag and the static ref to the plate. The statics are open to other
 * classes, so awake has to fill or clear them for the scene.
 */
#include "generate_rotiPlates_saladBar.h"

#include <vector>

#include "core/NewSoundController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"

FC_REGISTER_COMPONENT(generate_rotiPlates_saladBar)

fc::Ref<fc::GameObject> generate_rotiPlates_saladBar::plate1, generate_rotiPlates_saladBar::plate2,
    generate_rotiPlates_saladBar::plate3, generate_rotiPlates_saladBar::plate4, generate_rotiPlates_saladBar::plate5,
    generate_rotiPlates_saladBar::plate6;
fc::Ref<fc::GameObject> generate_rotiPlates_saladBar::saladPlate1, generate_rotiPlates_saladBar::saladPlate2,
    generate_rotiPlates_saladBar::saladPlate3, generate_rotiPlates_saladBar::saladPlate4,
    generate_rotiPlates_saladBar::saladPlate5, generate_rotiPlates_saladBar::saladPlate6;

// A k outside 1 to 6 falls back to slot 1 and never fails, so a wrong number reads or overwrites
// slot 1's marker.
fc::Ref<fc::GameObject>& generate_rotiPlates_saladBar::slotMarker(int k) {
    fc::Ref<fc::GameObject>* m[kSlots] = {&plate1, &plate2, &plate3, &plate4, &plate5, &plate6};
    return *m[(k >= 1 && k <= kSlots ? k : 1) - 1];
}

fc::Ref<fc::GameObject>& generate_rotiPlates_saladBar::plateOn(int k) {
    fc::Ref<fc::GameObject>* p[kSlots] = {&saladPlate1, &saladPlate2, &saladPlate3,
                                          &saladPlate4, &saladPlate5, &saladPlate6};
    return *p[(k >= 1 && k <= kSlots ? k : 1) - 1];
}

void generate_rotiPlates_saladBar::describe(fc::Fields& f) { f.field("saladPlate_P", saladPlate_P); }

void generate_rotiPlates_saladBar::awake() {
    registerRoutine("generate_plate_movement", [this] { return generate_plate_movement(); });
    // The slot number is bound into the routine's name, as starting by name passes no argument:
    // "generate_plate_3" runs placed(3).
    for (int k = 1; k <= kSlots; ++k)
        registerRoutine("generate_plate_" + std::to_string(k), [this, k] { return placed(k); });
    Plates_Parent = fc::GameObject::findRef("rotiPlates_Parent");
    for (int k = 1; k <= kSlots; ++k) {
        fc::GameObject* marker = Plates_Parent ? Plates_Parent->child("plate" + std::to_string(k)) : nullptr;
        slotMarker(k) = marker ? marker->ref() : fc::Ref<fc::GameObject>{};
        // Statics outlive the scene, so a plate ref from the last one is dropped here.
        plateOn(k) = {};
    }
}

void generate_rotiPlates_saladBar::chkEmptyField() {
    // Slots freed by serving or binning are reclaimed here, and only here.
    for (int k = 1; k <= kSlots; ++k) StationSlots::repair(slotMarker(k).get(), plateOn(k));
    startRoutine("generate_plate_movement");
}

fc::Routine generate_rotiPlates_saladBar::generate_plate_movement() {
    std::vector<fc::GameObject*> slots;
    for (int k = 1; k <= kSlots; ++k) slots.push_back(slotMarker(k).get());
    // With no stored count one slot is open. A k of 0 means that no slot can take a plate.
    const int k = StationSlots::firstFree(slots, fc::Prefs::getInt("plateCount_saladBar", 1));
    if (k == 0) {
        NewSoundController::Static->Play_invalidItemTouch();
        co_return;
    }
    fc::GameObject* marker = slots[size_t(k - 1)];
    // Tagged before the routine waits for anything, so the next tap already finds this slot taken.
    marker->setTag(kFilledTag);
    fc::GameObject* plate = fc::Resources::instantiate(saladPlate_P, marker->position());
    plate->setLocalScale(marker->localScale());
    // Hidden while the slot's "plate_move" object stands in for it; placed swaps the two.
    setSpriteShown(plate, false);
    fc::setActive(Plates_Parent ? Plates_Parent->child("plate_move" + std::to_string(k)) : nullptr, true);
    plate->setParent(gameObject(), true);
    plate->setName("plate" + std::to_string(k));
    plateOn(k) = plate->ref();
    NewSoundController::Static->Play_platePlacing();
    startRoutine("generate_plate_" + std::to_string(k));
    co_await fc::Wait::seconds(0);
}

fc::Routine generate_rotiPlates_saladBar::placed(int k) {
    // Slots 1 to 4 wait 0.2 s, slots 5 and 6 wait 0.22 s. The plate is then fetched through its
    // slot ref, not through a pointer kept over the wait.
    co_await fc::Wait::seconds(k <= 4 ? 0.2 : 0.22);
    setSpriteShown(plateOn(k).get(), true);
    fc::setActive(Plates_Parent ? Plates_Parent->child("plate_move" + std::to_string(k)) : nullptr, false);
}
