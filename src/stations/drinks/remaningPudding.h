#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeptLookup.h"
#include "platform/prefs/Prefs.h"

// The breakfast bar's row of ten dessert icons, driven by the preference "total_pudding", and the dessert hint.
class remaningPudding : public fc::Component {
    FC_COMPONENT(remaningPudding)
public:
    // Slot k (1 to 10) holds icon k, "pudding10/pudding<k>"; slots 0 and 11 stay empty.
    std::vector<fc::Ref<fc::GameObject>> puddingChild;
    fc::Ref<fc::GameObject> tut_inGame;

    void awake() override;
    void update() override;

private:
    fc::Routine pudding_Tut();
    // Looked at every step.
    fc::KeptChild hint_{"tut_pudding"};
    fc::KeptPrefInt totalPudding_{"total_pudding"};
};
