/*
 * Lays raw rotis on the salad bar's stoves. A tap first gives stoves whose roti is gone their
 * empty tag back, then generateRotis chooses a stove by those tags and the bought count. The roti
 * refs and the tags are kept per component, and chkEmptyPlace has to run first, since
 * generateRotis looks at tags alone.
 */
#include "generate_roti_saladBar.h"

#include "core/NewSoundController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/prefs/Prefs.h"
#include "stations/StationObjects.h"

FC_REGISTER_COMPONENT(generate_roti_saladBar)

void generate_roti_saladBar::describe(fc::Fields& f) {
    f.field("roti1_P", roti1_P);
    f.field("roti2_P", roti2_P);
    f.field("roti3_P", roti3_P);
}

// Any k other than 1 or 2 means the third one, here and in roti.
fc::Ref<fc::GameObject>& generate_roti_saladBar::stove(int k) { return k == 1 ? stove1 : k == 2 ? stove2 : stove3; }
fc::Ref<fc::GameObject>& generate_roti_saladBar::roti(int k) { return k == 1 ? roti1 : k == 2 ? roti2 : roti3; }

void generate_roti_saladBar::awake() {
    // Found before the shop's visibility hides the stoves not bought.
    stoves = fc::GameObject::findRef("stoves");
    for (int k = 1; k <= 3; ++k) {
        fc::GameObject* s =
            stoves ? stoves->child("stove" + std::to_string(k)) : fc::GameObject::findAny("stove" + std::to_string(k));
        stove(k) = s ? s->ref() : fc::Ref<fc::GameObject>{};
    }
}

// A stove whose roti still exists keeps its tag, and a stove that was not found is skipped.
void generate_roti_saladBar::chkEmptyPlace() {
    for (int k = 1; k <= 3; ++k)
        if (!roti(k) && stove(k)) stove(k)->setTag(kEmptyTag);
    generateRotis();
}

void generate_roti_saladBar::generateRotis() {
    const int bought = fc::Prefs::getInt("stoveCount_saladBar", 1);
    auto empty = [this](int k) { return stove(k) && stove(k)->compareTag(kEmptyTag); };
    int k = 0;
    // The lowest free stove wins. With two bought and stove 1 filled, k is 2; with both filled,
    // stove 3 fails the count, k stays 0 and the tap only makes the refusal sound.
    if (empty(1) && bought >= 1)
        k = 1;
    else if (!empty(1) && empty(2) && bought >= 2)
        k = 2;
    else if (stove(1) && stove(2) && !empty(1) && !empty(2) && empty(3) && bought >= 3)
        k = 3;
    if (k == 0) {
        NewSoundController::Static->Play_invalidItemTouch();
        return;
    }
    const std::string& path = k == 1 ? roti1_P : k == 2 ? roti2_P : roti3_P;
    stove(k)->setTag(kFilledTag);
    fc::GameObject* r = fc::Resources::instantiate(path, stove(k)->position());
    r->setParent(gameObject(), true);
    r->setName("roti" + std::to_string(k));
    roti(k) = r->ref();
}
