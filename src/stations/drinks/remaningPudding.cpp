/*
 * Copies the preference total_pudding to the dessert icon row and to manager::total_pudding on
 * update, and runs a timed hint as a routine. awake finds the icons and the hint's parent that the
 * other two methods use.
 */
#include "remaningPudding.h"

#include "core/manager.h"
#include "levels/loadLevels.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"

FC_REGISTER_COMPONENT(remaningPudding)

void remaningPudding::awake() {
    registerRoutine("pudding_Tut", [this] { return pudding_Tut(); });
    puddingChild.assign(12, {});
    for (int k = 1; k <= 10; ++k) {
        fc::GameObject* icon = fc::GameObject::findAny("pudding10/pudding" + std::to_string(k));
        puddingChild[k] = icon ? icon->ref() : fc::Ref<fc::GameObject>{};
    }
    tut_inGame = fc::GameObject::findRef("tut_inGame");
}

void remaningPudding::update() {
    fc::GameObject* hint = hint_.in(tut_inGame.get());
    // A pause or a finished level takes the hint away without waiting for the routine's three
    // seconds to end.
    if ((fc::Time::timeScale() == 0 || loadLevels::isLevelComplete) && hint && hint->activeSelf())
        hint->setActive(false);
    int n = totalPudding_.get();
    manager::total_pudding = n;
    if (n < 0 || n > 10) return;
    // Icons go out from the low end: 3 desserts show icons 8, 9 and 10, and 0 shows none.
    for (int k = 1; k <= 10; ++k) fc::setActive(puddingChild[k], k >= 11 - n);
}

fc::Routine remaningPudding::pudding_Tut() {
    co_await fc::Wait::seconds(0.5);
    fc::GameObject* hint = tut_inGame ? tut_inGame->child("tut_pudding") : nullptr;
    fc::setActive(hint, true);
    co_await fc::Wait::seconds(3);
    fc::setActive(hint, false);
}
