#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class LeaderboardScript_New;

// A cash note on the counter, shared by every restaurant's note (`onCashClick`, `onCashClick_saladBar`, ...).
// Tapped, or by itself after time-out, it is collected: the level cash and the coin total take its amount
// exactly once, its seat frees, and the level cash bar climbs to the new share.
class CashNoteCore : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "CashNoteCore";

    fc::Ref<fc::GameObject> current_cash;
    int temp2 = 0;
    fc::Ref<fc::GameObject> barFill;
    bool once = false;
    fc::Ref<LeaderboardScript_New> LSN;
    float barFill_value = 0;
    float initial_BarValue = 0;

    void awake() override;
    void update() override;
    void onPointerDown() override;

    void fillBarFunction();
    void star_active();
    // Seat 1 to 4 from the note's name "1".."4"; 0 for any other name.
    int seatNumber() const;
    bool credited() const { return credited_; }

protected:
    virtual int& levelCash() = 0;
    virtual fc::GameObject* seatMarker(int k) const = 0;
    virtual int selectedLevel() const = 0;
    virtual bool hasBar() const { return true; }
    // Earnings go back to 0 at 25000 (the cupcake shop keeps counting).
    virtual bool wrapsEarnings() const { return true; }
    virtual void onEarningsWrapped() {}
    virtual float timeOutCollectDelay() const { return 1.5f; }

    void collect();
    void showLevelCash();
    fc::Routine cashIncrease();
    fc::Routine fillbar_anim();
    fc::Routine time_out_CashClick();

private:
    void credit();
    bool credited_ = false;
};
