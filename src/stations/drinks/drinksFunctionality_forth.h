#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

// A juice cup, "juice1" or "juice2": ready after its machine's making time, then dragged onto a customer
// who ordered that juice or into the dustbin. A juice never spoils.
class drinksFunctionality_forth : public fc::Component {
    FC_COMPONENT(drinksFunctionality_forth)
public:
    int var_tym = 0;
    bool isDrinkReady = false;
    DragServe serve;
    int sortingLayer = 0;
    fc::Ref<fc::GameObject> teaGenerator;
    std::string teaFill, openDustbin, closeDustbin;

    // Playback speed of the cup's "filling_anim" for a making time; none leaves the template's.
    static float fillSpeedFor(int seconds);

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onContactEnter(fc::Collider2D& other) override { touching(other); }
    void onContactStay(fc::Collider2D& other) override { touching(other); }
    void onContactExit(fc::Collider2D& other) override;
    void describe(fc::Fields& f) override;

private:
    fc::Routine tea_making_counter(std::string key);
    void setFillSpeed(int seconds);
    void touching(fc::Collider2D& other);
    void becomeReady();
};
