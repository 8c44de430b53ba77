#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// The sea-food plate stack: a tap lays one empty plate on the first free bought slot of four.
class generate_Plates_forth : public fc::Component {
    FC_COMPONENT(generate_Plates_forth)
public:
    static fc::Ref<fc::GameObject> plate1, plate2, plate3, plate4;  // slot markers
    static fc::Ref<fc::GameObject> Plate_1, Plate_2, Plate_3, Plate_4;
    // Slot k (1 to 4) and the plate lying on it.
    static fc::Ref<fc::GameObject>& slot(int k);
    static fc::Ref<fc::GameObject>& plate(int k);

    fc::Ref<fc::GameObject> Plates_Parent;
    std::string Plate_P = "forth/plate";

    void awake() override;
    void onPointerDown() override { chkEmptyField(); }
    void describe(fc::Fields& f) override;

    void chkEmptyField();

private:
    void generate_plate_movement();
    fc::Routine plate_popUp(fc::Ref<fc::GameObject> plate, fc::Ref<fc::GameObject> marker);
};
