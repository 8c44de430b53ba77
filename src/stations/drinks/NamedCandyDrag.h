#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

// A candy lying on its bowl in the salad bar or the sea-food restaurant, matched by name: dragged onto a
// customer who ordered it or into the dustbin (5 coins). A stocked candy (`puddingType` 1) takes one portion,
// counts towards the desserts served and hides while it rests; any other type is a plain draggable item.
class NamedCandyDrag : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "NamedCandyDrag";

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

protected:
    // How long after a release a stocked candy hides.
    virtual float hideDelay() const = 0;
    // The stock of a candy by its name ("candy2").
    virtual std::string stockKey(const std::string& candy) const = 0;

private:
    fc::Routine disable_sprite();
    void touching(fc::Collider2D& other);
    void takePortion();
};
