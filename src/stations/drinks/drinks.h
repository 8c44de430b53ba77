#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "stations/DragServe.h"

class LeaderboardScript_New;

// A breakfast-bar cup (tea, coffee or cold drink; the cold drink is "beer"): counts its making time, becomes
// draggable when ready, spoils if left, and is served onto a customer or binned through the drag-and-serve.
class drinks : public fc::Component {
    FC_COMPONENT(drinks)
public:
    int var_tym = 0;
    int destroy_counter = 0;
    bool isDrinkReady = false;
    bool ScaleAdjustment = false;
    DragServe serve;
    std::string teaFill, coffeeFill, beerFill;
    std::string teaWASTE, coffeeWASTE, beerWASTE;
    std::string openDustbin, closeDustbin;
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

    bool spoiled() const;

    // One drink's rules, chosen by the cup's name.
    struct Kind {
        const char* name;
        const char* timerKey;
        const char* destroyKey;
        const char* making;
        const char* spoiling;
        bool countsForAchievement;
    };
    static const Kind* kindOf(const std::string& cupName);

private:
    fc::Routine making(const Kind* k);
    fc::Routine spoiling(const Kind* k);
    fc::Routine scale_inOut();
    void touching(fc::Collider2D& other);
    bool makingCounts(const Kind* k) const;
    bool spoilCounts(const Kind* k) const;
    void becomeReady(const Kind* k);
    fc::GameObject* pourChild(const Kind* k) const;
    bool standsAt(const char* placeName) const;
    void endTeaTutorial();
    void removeSoon();

    fc::Ref<fc::GameObject> drinks_places_, teaGenerator_, coffeeGenerator_, beerGenerator_;
};
