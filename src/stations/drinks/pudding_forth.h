#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

// A sea-food candy ("candy1", "candy2") dragged from its bowl onto a customer or the dustbin. A type-1 item
// is a stocked candy: serving or binning takes a portion and it hides at rest; other types are plain.
class pudding_forth : public fc::Component {
    FC_COMPONENT(pudding_forth)
public:
    std::string openDustbin, closeDustbin;
    bool isMouseUp = false;
    int sortingLayer = 0;
    int puddingType = 1;
    DragServe serve;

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
};
