#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

// A spare juice item of the breakfast-bar kind: ready 6 s after it begins, whatever the freeze; it serves an
// entry tagged "newcoffee" (which no breakfast-bar order carries, so in play it is binned or goes home) and
// marks it "ordered+juice", or goes to the dustbin.
class drink_new : public fc::Component {
    FC_COMPONENT(drink_new)
public:
    bool isDrinkReady = false;
    DragServe serve;
    std::string juiceFill;
    std::string openDustbin, closeDustbin;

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

    static constexpr const char* kJuiceEntryTag = "newcoffee";
    // Serves the entry: the bonus to its own customer, then "ordered+juice", hidden. False when the entry is
    // not under a customer's "order".
    static bool serveJuice(fc::GameObject* entry);

private:
    fc::Routine juice_making_counter();
    void touching(fc::Collider2D& other);
};
