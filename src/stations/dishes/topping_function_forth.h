#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

// A draggable sea-food topping: dropped on a plate whose topping slot is empty it fills that slot; dropped
// anywhere else it glides back to its source.
class topping_function_forth : public fc::Component {
    FC_COMPONENT(topping_function_forth)
public:
    fc::Vec3 initial_position;
    fc::Vec3 initial_scale{1, 1, 1};
    fc::Vec3 mousePosition, objPosition;
    bool isCollide = false;
    bool isReturnBack = false;
    std::string openDustbin, closeDustbin;
    bool isMouseUp = false;
    bool isCustomerCollide = false;
    int sortingLayer = 0;
    int puddingType = 0;
    fc::Ref<fc::GameObject> baked;

    // Within this of home the glide ends on the spot; float steps alone may never arrive.
    static constexpr float kSnapDistance = 0.001f;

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
    void arrivedHome();
};
