#include "onCashClickCupcake.h"

#include "customer_generatorCupcake.h"
#include "levels/dataEntry_cupcake.h"
#include "levels/loadLevelsCupcake.h"
#include "menus/level_cupcake.h"
#include "platform/engine/Registry.h"
#include "platform/headless/StaticRegistry.h"
#include "stations/CupcakeTutorial.h"

FC_REGISTER_COMPONENT(onCashClickCupcake)

int onCashClickCupcake::currentCashAmount = 0;
FC_REGISTER_STATIC(onCashClickCupcake, currentCashAmount)

fc::GameObject* onCashClickCupcake::levelCashLabel() {
    const int t = dataEntry_cupcake::targetType;
    if (t < 1 || t > 6) return nullptr;
    return fc::GameObject::findAny("InGamePanels/InGamePanel" + std::to_string(t) + "/cash_img_current/current_cash");
}

fc::GameObject* onCashClickCupcake::seatMarker(int k) const { return customer_generatorCupcake::seat(k); }
int onCashClickCupcake::selectedLevel() const { return level_cupcake::selected_level; }

void onCashClickCupcake::awake() {
    CashNoteCore::awake();
    // A customer who paid in the very step that decided the level leaves its note after the decision
    // marked the others: it collects itself too, so its coins are not lost with the level.
    count_me = loadLevelsCupcake::isLevelComplete;
    fc::GameObject* label = levelCashLabel();
    current_cash = label ? label->ref() : fc::Ref<fc::GameObject>{};
    showLevelCash();
    fc::GameObject* self = gameObject();
    // On the counter top in front of its own customer (higher, it hung in the air by the customer's head).
    fc::Vec3 p = self->position();
    p.y = 0.8f;
    self->setPosition(p);
}

void onCashClickCupcake::update() {
    if (!count_me) return;
    count_me = false;
    startRoutine("time_out_CashClick");
}

void onCashClickCupcake::onPointerDown() {
    if (CupcakeTutorial::running()) CupcakeTutorial::finish();
    count_me = false;
    CashNoteCore::onPointerDown();
}
