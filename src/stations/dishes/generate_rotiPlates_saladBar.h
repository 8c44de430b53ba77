#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The salad bar's plate stack: a tap lays one empty plate on the lowest free slot of "rotiPlates_Parent",
// as far as the bought plates reach. The stoves and fillings find the plates in the slot statics.
class generate_rotiPlates_saladBar : public fc::Component {
    FC_COMPONENT(generate_rotiPlates_saladBar)
public:
    static constexpr int kSlots = 6;
    static fc::Ref<fc::GameObject> plate1, plate2, plate3, plate4, plate5, plate6;
    static fc::Ref<fc::GameObject> saladPlate1, saladPlate2, saladPlate3, saladPlate4, saladPlate5, saladPlate6;

    fc::Ref<fc::GameObject> Plates_Parent;
    std::string saladPlate_P = "saladBar/saladPlate";

    // Slot k (1 to 6): its marker, and the plate lying on it.
    static fc::Ref<fc::GameObject>& slotMarker(int k);
    static fc::Ref<fc::GameObject>& plateOn(int k);

    void awake() override;
    void onPointerDown() override { chkEmptyField(); }
    void describe(fc::Fields& f) override;
    void chkEmptyField();

private:
    fc::Routine generate_plate_movement();
    fc::Routine placed(int k);
};
