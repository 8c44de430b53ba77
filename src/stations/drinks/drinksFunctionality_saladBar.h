#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

// A salad-bar cup: it counts its making time at its machine, then is dragged onto a customer whose order holds
// a drink of its name, or onto the dustbin for 5 coins, or glides back. No cup spoils.
class drinksFunctionality_saladBar : public fc::Component {
    FC_COMPONENT(drinksFunctionality_saladBar)
public:
    int var_tym = 0;
    bool isDrinkReady = false;
    bool ScaleAdjustment = false;
    int sortingLayer = 0;
    DragServe serve;
    std::string teaFill, coffeeFill, beerFill, openDustbin, closeDustbin;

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

private:
    fc::Routine tea_making_counter();
    fc::Routine hotTea_making_counter();
    fc::Routine beer_making_counter();
    fc::Routine scale_inOut();
    fc::Routine blink(fc::Ref<fc::GameObject> light);
    void touching(fc::Collider2D& other);
    void countOn();
    fc::GameObject* machine(const char* generator, const std::string& path) const;
    void stopSound();
    bool removing_ = false;
};
