#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

// A cupcake-shop ready dessert lying on its bowl: dragged onto a customer whose request names it, it serves
// the request and takes one portion; onto the dustbin, it takes one portion and costs 5. Matched by name.
class puddingCupcake : public fc::Component {
    FC_COMPONENT(puddingCupcake)
public:
    DragServe serve;
    std::string openDustbin, closeDustbin;
    bool isMouseUp = false;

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
    fc::Routine disableSprite();
    void touching(fc::Collider2D& other);
};
