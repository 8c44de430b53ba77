#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A sea-food source, "food1".."food3": a tap puts that food into the first free bought pot.
class mainFoodtaping_forth : public fc::Component {
    FC_COMPONENT(mainFoodtaping_forth)
public:
    // Food N last put into pot P is foodNP, or none once it has left.
    static fc::Ref<fc::GameObject> food11, food12, food13, food21, food22, food23, food31, food32, food33;
    static fc::Ref<fc::GameObject>& foodIn(int food, int pot);

    fc::Ref<fc::GameObject> pot1, pot2, pot3;
    std::string food1_p = "forth/food1", food2_p = "forth/food2", food3_p = "forth/food3";

    void awake() override;
    void onPointerDown() override;
    void describe(fc::Fields& f) override;

    void chk_emptyPlace();
    void chkFood1_place() { putInPot(1); }
    void chkFood2_place() { putInPot(2); }
    void chkFood3_place() { putInPot(3); }

    // A pot's animations: high while its food is in it, low once it has left.
    static void showPotBusy(fc::GameObject* pot, bool busy);

private:
    void putInPot(int food);
    fc::GameObject* pot(int k) const;
};
