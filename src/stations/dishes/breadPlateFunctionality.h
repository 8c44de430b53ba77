#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

class LeaderboardScript_New;

// A breakfast-bar plate: its tag is its dish. Dragged onto a customer whose order holds that dish it serves
// the entry; onto the dustbin it is binned for 8 coins; dropped anywhere else it glides back to its slot.
class breadPlateFunctionality : public fc::Component {
    FC_COMPONENT(breadPlateFunctionality)
public:
    std::string openDustbin;
    std::string closeDustbin;
    DragServe serve;
    fc::Ref<LeaderboardScript_New> LSN;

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
    fc::Routine scale_inOut();
    fc::Routine intial_position_assign();
    void touching(fc::Collider2D& other);
    void endToastTutorial();
    bool snapQueued_ = false;
};
