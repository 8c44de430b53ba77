#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

class LeaderboardScript_New;

// A breakfast-bar dessert lying on its bowl: dragged onto a customer who ordered it, it serves the entry and
// takes one portion from the stock; onto the dustbin, it takes one portion and costs 5. Matched by tag.
class pudding : public fc::Component {
    FC_COMPONENT(pudding)
public:
    DragServe serve;
    std::string openDustbin, closeDustbin;
    bool isMouseUp = false;
    fc::Ref<LeaderboardScript_New> LSN;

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

    // The stock a served entry tag or a binned item's name draws on; empty for anything else.
    static std::string stockKeyOfEntry(const std::string& entryTag);
    static std::string stockKeyOfItem(const std::string& itemName);

private:
    fc::Routine scale_inOut();
    void touching(fc::Collider2D& other);
};
