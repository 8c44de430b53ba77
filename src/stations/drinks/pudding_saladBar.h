#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

// A salad-bar candy lying on its bowl, matched by name: served or binned (5 coins), a stocked candy
// (`puddingType` 1) takes one portion and counts towards the desserts served.
class pudding_saladBar : public fc::Component {
    FC_COMPONENT(pudding_saladBar)
public:
    DragServe serve;
    std::string openDustbin, closeDustbin;
    bool isMouseUp = false;
    int sortingLayer = 0;
    int puddingType = 1;

    void awake() override;
    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onContactEnter(fc::Collider2D& other) override;
    void onContactStay(fc::Collider2D& other) override { touching(other); }
    void onContactExit(fc::Collider2D& other) override;
    void describe(fc::Fields& f) override;

private:
    fc::Routine disable_sprite();
    void touching(fc::Collider2D& other);
    void takePortion();
};
