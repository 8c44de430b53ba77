#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The breakfast bar's plate source: a tap lays a new empty plate into the first free bought slot of the row.
class generate_breadPlates : public fc::Component {
    FC_COMPONENT(generate_breadPlates)
public:
    // The slot markers "breadPlates_Parent/plate1".."plate6".
    static fc::Ref<fc::GameObject> plate1, plate2, plate3, plate4, plate5, plate6;
    // The plate lying in slot 1..6; empty once it has been served or binned.
    static fc::Ref<fc::GameObject> omlatePlate1, omlatePlate2, omlatePlate3, omlatePlate4, omlatePlate5, omlatePlate6;
    static fc::Ref<fc::GameObject>& plate(int k);
    static fc::Ref<fc::GameObject>& omlatePlate(int k);

    fc::Ref<fc::GameObject> Plates_Parent;

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void chkEmptyField();
    // The guided toast's hints go 0.2 s after the toast plate is pressed. The plate may be served and
    // destroyed within that time, so the clean-up runs here, on the source that outlives it.
    void startTutorialCleanup();

private:
    void generate_plate_movement();
    fc::Routine generate_plate(int k);
    fc::Routine hide_tut();
};
