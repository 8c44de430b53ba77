#pragma once

#include <string>

#include "DragServe.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A dish whose object name is its identity (the salad bar's plates and fries, the sea-food pizzas and
// plates). Pressed it grows; dragged it rides above the finger; released over a customer's waiting entry
// of its name it serves it, over the dustbin it is binned for a charge; anywhere else it flies home.
// The restaurant classes keep their own sprites and may change the charge or the look of a press.
class NamedDishDrag : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "NamedDishDrag";

    DragServe serve;
    std::string openDustbin;
    std::string closeDustbin;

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
    virtual float pressedScale() const { return 1.5f; }
    virtual float lift() const { return 0.7f; }
    virtual int binCharge() const { return 8; }
    virtual int dragSortingOrder() const { return 8; }
    virtual int restSortingOrder() const { return 2; }
    // Runs first on a press: a dish may take its name from what lies on it.
    virtual void beforePress() {}
    // Puts the dish, and whatever it carries, at a sorting order.
    virtual void setDishOrder(int order);
    // After a serve or a bin, before the dish is destroyed.
    virtual void onServed(fc::GameObject& /*entry*/) {}
    virtual void onBinned() {}

private:
    fc::Routine intial_position_assign();
    void touching(fc::Collider2D& other);
    bool snapQueued_ = false;
};
