#pragma once

#include <string>

#include "DragServe.h"
#include "platform/engine/Component.h"

// A plated dish whose object name is its identity, dragged onto a customer or the dustbin: the salad bar's
// plates and the sea-food restaurant's pizzas and plates. Over a customer without an entry of its name the
// release gives the wrong-item feedback; over nothing it glides home, with a snap shortly after in case the
// glide has not arrived. A served or binned dish is destroyed at once; its slot is reclaimed by its source.
class NamedDishDrag : public fc::Component {
public:
    // Named by the dish classes; this is only the shared part.
    static constexpr const char* kClassName = "NamedDishDrag";

    std::string openDustbin;
    std::string closeDustbin;
    DragServe serve;

    void awake() override;
    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onContactEnter(fc::Collider2D& other) override { touching(other); }
    void onContactStay(fc::Collider2D& other) override { touching(other); }
    void onContactExit(fc::Collider2D& other) override;
    void describe(fc::Fields& f) override;

protected:
    virtual float pressedScale() const = 0;
    // Runs first on a press: a dish may take its name from what lies on it.
    virtual void nameFromContents() {}
    // Sorting order of the dish (and what it carries) while dragged and once back.
    virtual void setDishOrder(int order);
    virtual int binCharge() const { return 8; }

private:
    fc::Routine intial_position_assign();
    void touching(fc::Collider2D& other);
    bool snapQueued_ = false;
};
