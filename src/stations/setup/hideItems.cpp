/*
 * Turns the cupcake shop's purchase counts into visible and hidden objects. hide_items reads one
 * count per group and hands it to one of two helpers, depending on whether the group's first item
 * is controlled too; showLocks then derives the locks from the resulting active states.
 */
#include "hideItems.h"

#include "customers/PrefInts.h"
#include "platform/engine/Registry.h"

FC_REGISTER_COMPONENT(hideItems)

void hideItems::describe(fc::Fields& f) {
    f.field("base2", base2);
    f.field("base3", base3);
    f.field("fill2", fill2);
    f.field("fill3", fill3);
    f.field("cream1", cream1);
    f.field("cream2", cream2);
    f.field("cream3", cream3);
    f.field("icing1", icing1);
    f.field("icing2", icing2);
    f.field("icing3", icing3);
    f.field("fruit1", fruit1);
    f.field("fruit2", fruit2);
    f.field("fruit3", fruit3);
    f.field("topping1", topping1);
    f.field("topping2", topping2);
    f.field("topping3", topping3);
    f.field("pudding1", pudding1);
    f.field("pudding2", pudding2);
    f.field("pudding3", pudding3);
    f.field("saving2", saving2);
    f.field("saving3", saving3);
}

void hideItems::secondAndThird(fc::GameObject* second, fc::GameObject* third, int count) {
    // Zero is rejected here, unlike in firstOfThree, so it leaves both objects as they were.
    if (count < 1 || count > 3) return;
    fc::setActive(second, count >= 2);
    fc::setActive(third, count >= 3);
}

void hideItems::firstOfThree(fc::GameObject* a, fc::GameObject* b, fc::GameObject* c, int count) {
    // Zero is valid here and hides all three; a count of 2 shows a and b and hides c.
    if (count < 0 || count > 3) return;
    fc::setActive(a, count >= 1);
    fc::setActive(b, count >= 2);
    fc::setActive(c, count >= 3);
}

void hideItems::awake() { hide_items(); }

void hideItems::hide_items() {
    secondAndThird(base2.get(), base3.get(), readIntPref("baseBuyCount"));
    secondAndThird(fill2.get(), fill3.get(), readIntPref("baseFillBuyCount"));
    firstOfThree(cream1.get(), cream2.get(), cream3.get(), readIntPref("creamBuyCount"));
    firstOfThree(icing1.get(), icing2.get(), icing3.get(), readIntPref("icingBuyCount"));
    firstOfThree(fruit1.get(), fruit2.get(), fruit3.get(), readIntPref("fruitBuyCount"));
    firstOfThree(topping1.get(), topping2.get(), topping3.get(), readIntPref("toppingsBuyCount"));
    firstOfThree(pudding1.get(), pudding2.get(), pudding3.get(), readIntPref("PuddingBuyCount"));
    secondAndThird(saving2.get(), saving3.get(), readIntPref("savinPotCount"));
    // Must come last, since the locks are set from what the calls above left active.
    showLocks();
}

void hideItems::showLocks() {
    for (const auto* item : {&base2,    &base3,    &fill2,    &fill3,    &cream1,   &cream2,  &cream3,
                             &icing1,   &icing2,   &icing3,   &fruit1,   &fruit2,   &fruit3,  &topping1,
                             &topping2, &topping3, &pudding1, &pudding2, &pudding3, &saving2, &saving3}) {
        // An unset reference or an object without a parent is skipped, as the lock is looked up
        // among the parent's children. An item left alone by an out-of-range count still gets a
        // lock that matches its current state.
        fc::GameObject* o = item->get();
        if (o && o->parent()) fc::setActive(o->parent()->child(o->name() + "_lock"), !o->activeSelf());
    }
}
