/*
 * Lays plates on up to four slots, one per tap. chkEmptyField first frees slots whose plate is
 * gone, then generate_plate_movement claims the first free slot if it is bought, creates the plate
 * there and starts a short pop-up. Markers and plates sit in static refs that can be reached
 * without an instance, which is why awake has to set all of them anew.
 */
#include "generate_Plates_forth.h"

#include <vector>

#include "core/NewSoundController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"
#include "stations/StationSlots.h"

FC_REGISTER_COMPONENT(generate_Plates_forth)

fc::Ref<fc::GameObject> generate_Plates_forth::plate1, generate_Plates_forth::plate2, generate_Plates_forth::plate3,
    generate_Plates_forth::plate4;
fc::Ref<fc::GameObject> generate_Plates_forth::Plate_1, generate_Plates_forth::Plate_2, generate_Plates_forth::Plate_3,
    generate_Plates_forth::Plate_4;

fc::Ref<fc::GameObject>& generate_Plates_forth::slot(int k) {
    static fc::Ref<fc::GameObject> none;
    fc::Ref<fc::GameObject>* s[] = {&plate1, &plate2, &plate3, &plate4};
    // An index such as 0 or 5 gets a shared ref that is emptied on each such call, so nothing
    // written to it reaches the next caller.
    if (k < 1 || k > 4) return none = {};
    return *s[k - 1];
}

fc::Ref<fc::GameObject>& generate_Plates_forth::plate(int k) {
    static fc::Ref<fc::GameObject> none;
    fc::Ref<fc::GameObject>* p[] = {&Plate_1, &Plate_2, &Plate_3, &Plate_4};
    if (k < 1 || k > 4) return none = {};
    return *p[k - 1];
}

void generate_Plates_forth::describe(fc::Fields& f) {
    f.field("Plate_P", Plate_P);
    f.method("chkEmptyField", [this] { chkEmptyField(); });
}

void generate_Plates_forth::awake() {
    Plates_Parent = fc::GameObject::findRef("Plates_Parent");
    for (int k = 1; k <= 4; ++k) {
        fc::GameObject* marker = Plates_Parent ? Plates_Parent->child("plate" + std::to_string(k)) : nullptr;
        slot(k) = marker ? marker->ref() : fc::Ref<fc::GameObject>{};
        // A new scene starts with no plates, whatever the last scene left.
        plate(k) = {};
    }
}

void generate_Plates_forth::chkEmptyField() {
    // A slot is freed only here, so a served plate's slot stays taken until the next tap.
    for (int k = 1; k <= 4; ++k) StationSlots::repair(slot(k).get(), plate(k));
    // Must follow the repair, because the search goes by the tags alone.
    generate_plate_movement();
}

void generate_Plates_forth::generate_plate_movement() {
    std::vector<fc::GameObject*> slots;
    for (int k = 1; k <= 4; ++k) slots.push_back(slot(k).get());
    // With 2 bought and slots 1 and 2 taken, the first empty slot is 3, which is not bought, so
    // the result is 0 just as when all four are taken.
    const int k = StationSlots::firstFree(slots, fc::Prefs::getInt("plateCount_forth"));
    if (k == 0) {
        NewSoundController::Static->Play_invalidItemTouch();
        return;
    }
    fc::GameObject* marker = slots[size_t(k - 1)];
    marker->setTag(kFilledTag);
    fc::GameObject* p = fc::Resources::instantiate(Plate_P, gameObject());
    p->setPosition(marker->position());
    p->setLocalScale(marker->localScale());
    // Repeats the marker's name, such as "plate2" on slot 2.
    p->setName("plate" + std::to_string(k));
    // Ties the plate to its slot: once the plate is destroyed this ref reads empty, and the next
    // tap can free the slot.
    plate(k) = p->ref();
    NewSoundController::Static->Play_platePlacing();
    startRoutine("plate_popUp", plate_popUp(p->ref(), marker->ref()));
}

// Takes refs and not pointers, because the plate or its marker may be gone after any of the waits.
fc::Routine generate_Plates_forth::plate_popUp(fc::Ref<fc::GameObject> plate, fc::Ref<fc::GameObject> marker) {
    auto grow = [&plate](float dx, float dz) {
        if (fc::GameObject* p = plate.get()) {
            fc::Vec3 s = p->localScale();
            p->setLocalScale({s.x + dx, s.y, s.z + dz});
        }
    };
    co_await fc::Wait::seconds(0.01);
    grow(0.01f, 0.05f);
    co_await fc::Wait::seconds(0.08);
    grow(-0.05f, 0.05f);
    co_await fc::Wait::seconds(0.08);
    // By now x is 0.04 below and z 0.10 above the starting scale, with y unchanged. Copying the
    // marker's scale removes these offsets, 0.17 seconds after the start.
    if (fc::GameObject* p = plate.get())
        if (fc::GameObject* m = marker.get()) p->setLocalScale(m->localScale());
}
