#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// Shows the cupcake shop's ingredient buttons, dessert bowls and saving pots that the player has bought,
// once, as the play scene is made.
class hideItems : public fc::Component {
    FC_COMPONENT(hideItems)
public:
    fc::Ref<fc::GameObject> base2, base3, fill2, fill3;
    fc::Ref<fc::GameObject> cream1, cream2, cream3, icing1, icing2, icing3, fruit1, fruit2, fruit3;
    fc::Ref<fc::GameObject> topping1, topping2, topping3, pudding1, pudding2, pudding3;
    fc::Ref<fc::GameObject> saving2, saving3;

    void awake() override;
    void describe(fc::Fields& f) override;
    void hide_items();

    // Count 1 hides both, 2 shows the first, 3 shows both; other values leave them.
    static void secondAndThird(fc::GameObject* second, fc::GameObject* third, int count);
    // Count 0 to 3 shows the first `count` of the three; other values leave them.
    static void firstOfThree(fc::GameObject* a, fc::GameObject* b, fc::GameObject* c, int count);

private:
    // The place of an item not bought shows its lock, the sibling "<item>_lock", rather than bare floor.
    void showLocks();
};
