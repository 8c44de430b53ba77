#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class LeaderboardScript_New;

// Takes a binned item's charge off the level cash and the coin total, shared by every restaurant's dustbin
// (`dusbin_charges`, `dusbin_charges_saladBar`, ...). A station writes the charge into the label
// "tips/tip5/tip" and raises the restaurant's flag; the charge is taken only while the level cash covers it.
class DustbinChargeCore : public fc::Component {
public:
    // Named by the restaurant classes; this is only the shared part.
    static constexpr const char* kClassName = "DustbinChargeCore";

    fc::Ref<fc::GameObject> charge;
    int charger_amount = 0;
    fc::Ref<fc::GameObject> current_cash;
    fc::Ref<fc::GameObject> barFill;
    float barFill_value = 0;
    fc::Ref<LeaderboardScript_New> LSN;

    void awake() override;
    void onEnable() override;
    void update() override;

    void fillBarFunction();
    // The charge label, the child "tip" of "tip5" of "tips".
    static fc::GameObject* chargeLabel();

protected:
    virtual bool& dustbinFlag() = 0;
    virtual int& levelCash() = 0;
    virtual int selectedLevel() const = 0;
    virtual bool hasBar() const { return true; }
    // "burnDishesCount" and "dustbin_charges" (the cupcake shop keeps neither).
    virtual bool keepsCounters() const { return true; }
    virtual void onBinnedItemsWrapped() {}

    fc::Routine charge_anim(int amount);
    void showLevelCash();
    void findHud();
};
